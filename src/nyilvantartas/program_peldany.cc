#include "nyilvantartas/program_peldany.h"

#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <string_view>

#include "nyilvantartas/kulcs_ertek.h"

namespace nyilvantartas {
namespace {

std::string Fajlbol(const char* Ut) {
  std::ifstream Be(Ut, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Be), std::istreambuf_iterator<char>());
}

std::string Rendszerindulas() {
  std::string Szoveg = Fajlbol("/proc/sys/kernel/random/boot_id");
  while (!Szoveg.empty() && (Szoveg.back() == '\n' || Szoveg.back() == ' ')) Szoveg.pop_back();
  return Szoveg;
}

std::string Felhasznalo() {
  passwd Bejegyzes{};
  passwd* Talalt = nullptr;
  std::string Puffer(16384, '\0');
  if (::getpwuid_r(::geteuid(), &Bejegyzes, Puffer.data(), Puffer.size(), &Talalt) == 0 &&
      Talalt != nullptr && Talalt->pw_name != nullptr && Talalt->pw_name[0] != '\0') {
    return Talalt->pw_name;
  }
  return std::to_string(::geteuid());
}

std::string Gepnev() {
  char Nev[HOST_NAME_MAX + 1] = {};
  if (::gethostname(Nev, sizeof Nev - 1) != 0) return "localhost";
  return Nev;
}

// The program's own name: its executable's, as the kernel keeps it.
std::string Programnev() {
  std::string Ut(PATH_MAX, '\0');
  const ssize_t Hossz = ::readlink("/proc/self/exe", Ut.data(), Ut.size());
  if (Hossz <= 0) return "adatfeldolgozas";
  Ut.resize(static_cast<std::size_t>(Hossz));
  const std::size_t Per = Ut.find_last_of('/');
  return Per == std::string::npos ? Ut : Ut.substr(Per + 1);
}

}  // namespace

std::uint64_t FolyamatInditasa(pid_t Pid) {
  const std::string Sor = Fajlbol(("/proc/" + std::to_string(Pid) + "/stat").c_str());
  // "PID (name) state ppid ...": the name may hold anything, so the fields
  // are counted after its last ')'.
  const std::size_t Zarojel = Sor.rfind(')');
  if (Zarojel == std::string::npos) return 0;
  std::string_view Mezok(Sor);
  Mezok.remove_prefix(Zarojel + 1);
  // Field 3 (the state) is the first after it; the start is field 22.
  for (int Mezo = 3; Mezo < 22; ++Mezo) {
    const std::size_t Kezdet = Mezok.find_first_not_of(' ');
    if (Kezdet == std::string_view::npos) return 0;
    Mezok.remove_prefix(Kezdet);
    const std::size_t Vege = Mezok.find(' ');
    if (Vege == std::string_view::npos) return 0;
    Mezok.remove_prefix(Vege);
  }
  const std::size_t Kezdet = Mezok.find_first_not_of(' ');
  if (Kezdet == std::string_view::npos) return 0;
  Mezok.remove_prefix(Kezdet);
  std::uint64_t Inditas = 0;
  const auto [Vege, Hiba] = std::from_chars(Mezok.data(), Mezok.data() + Mezok.size(), Inditas);
  return Hiba == std::errc() ? Inditas : 0;
}

// Made again in a child after a fork: the child is a process of its own.
const TProgramPeldany& SajatPeldany() {
  static std::mutex Vedelem;
  static TProgramPeldany Sajat;
  const std::lock_guard Zarva(Vedelem);
  if (Sajat.Pid != ::getpid()) {
    TProgramPeldany P;
    P.Felhasznalo = Felhasznalo();
    P.Gep = Gepnev();
    P.Rendszerindulas = Rendszerindulas();
    P.Pid = ::getpid();
    P.Inditas = FolyamatInditasa(::getpid());
    P.Program = Programnev();
    Sajat = std::move(P);
  }
  return Sajat;
}

std::string PeldanyMezok(const TProgramPeldany& P) {
  return KulcsSor("felhasznalo", P.Felhasznalo) + KulcsSor("gep", P.Gep) +
         KulcsSor("rendszerindulas", P.Rendszerindulas) + KulcsSor("pid", std::to_string(P.Pid)) +
         KulcsSor("inditas", std::to_string(P.Inditas)) + KulcsSor("program", P.Program);
}

bool PeldanyMezokbol(std::string_view Szoveg, TProgramPeldany& P) {
  const std::optional<std::string> Felhasznalo = KulcsErtek(Szoveg, "felhasznalo");
  const std::optional<std::string> Gep = KulcsErtek(Szoveg, "gep");
  if (!Felhasznalo || !Gep || !KulcsSzam(KulcsErtek(Szoveg, "pid"), P.Pid)) return false;
  P.Felhasznalo = *Felhasznalo;
  P.Gep = *Gep;
  P.Rendszerindulas = KulcsErtek(Szoveg, "rendszerindulas").value_or("");
  if (!KulcsSzam(KulcsErtek(Szoveg, "inditas"), P.Inditas)) P.Inditas = 0;
  P.Program = KulcsErtek(Szoveg, "program").value_or("");
  return true;
}

TPeldanyAllapot PeldanyAllapot(const TProgramPeldany& Peldany) {
  const TProgramPeldany& Sajat = SajatPeldany();
  if (Peldany.Gep != Sajat.Gep) return TPeldanyAllapot::MasGepen;
  if (Peldany.Rendszerindulas != Sajat.Rendszerindulas) return TPeldanyAllapot::Megszunt;
  if (Peldany.Pid <= 0 || Peldany.Pid > std::numeric_limits<pid_t>::max()) {
    return TPeldanyAllapot::Megszunt;
  }
  const auto Pid = static_cast<pid_t>(Peldany.Pid);
  const std::uint64_t Inditas = FolyamatInditasa(Pid);
  if (Inditas == 0) {
    // /proc hides another user's processes (hidepid), or is not there: a
    // process that is there but cannot be looked at is taken as the one
    // that runs.
    const bool Van = ::kill(Pid, 0) == 0 || errno == EPERM;
    return Van ? TPeldanyAllapot::Fut : TPeldanyAllapot::Megszunt;
  }
  return Inditas == Peldany.Inditas ? TPeldanyAllapot::Fut : TPeldanyAllapot::Megszunt;
}

}  // namespace nyilvantartas
