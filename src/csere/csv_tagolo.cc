#include "csere/csv_tagolo.h"

#include <algorithm>

namespace csere {

TCsvTagolo::TCsvTagolo(char ElvalasztoJel, TCsvFogado& CsvFogado)
    : Fogado(CsvFogado), Elvalaszto(ElvalasztoJel) {
  for (const char c : {Elvalaszto, '"', '\r', '\n'})
    Kulonleges[static_cast<unsigned char>(c)] = true;
}

void TCsvTagolo::Hozzafuz(const char* Eleje, std::size_t Meret) {
  Mezo.Hossz += Meret;
  if (Helyek.size() >= MezoSzamKorlat) return;
  const std::size_t Marad = std::min(Meret, MezoKorlat - Mezo.Meret);
  Puffer.append(Eleje, Marad);
  Mezo.Meret += Marad;
}

void TCsvTagolo::MezoKezdete() {
  if (RekordUres) {
    RekordUres = false;
    RekordSor = Sor;
  }
  Mezo = {Puffer.size(), 0, 0, Sor};
}

void TCsvTagolo::MezoVege() {
  if (Helyek.size() < MezoSzamKorlat) Helyek.push_back(Mezo);
  ++MezokSzama;
}

void TCsvTagolo::RekordVege() {
  Mezok.clear();
  for (const THely& Hely : Helyek) {
    Mezok.push_back(
        {std::string_view(Puffer).substr(Hely.Eleje, Hely.Meret), Hely.Hossz, Hely.Sor});
  }
  Fogado.Rekord({RekordSor, Mezok, MezokSzama});
  Puffer.clear();
  Helyek.clear();
  MezokSzama = 0;
  RekordUres = true;
}

void TCsvTagolo::Etet(std::string_view Darab) {
  const char* p = Darab.data();
  const char* const Vege = p + Darab.size();
  while (p != Vege) {
    switch (Allapot) {
      case TAllapot::MezoEleje:
        if (CrUtan) {
          CrUtan = false;
          if (*p == '\n') {  // the LF of a CR LF
            ++p;
            continue;
          }
        }
        MezoKezdete();
        if (*p == '"') {
          ++p;
          Allapot = TAllapot::Idezett;
          IdezettCr = false;
        } else {
          Allapot = TAllapot::Idezetlen;
        }
        break;

      case TAllapot::Idezetlen: {
        const char* q = p;
        while (q != Vege && !Kulonleges[static_cast<unsigned char>(*q)]) ++q;
        Hozzafuz(p, static_cast<std::size_t>(q - p));
        p = q;
        if (p == Vege) break;
        const char c = *p++;
        if (c == Elvalaszto) {
          MezoVege();
          Allapot = TAllapot::MezoEleje;
        } else if (c == '\n' || c == '\r') {
          MezoVege();
          RekordVege();
          ++Sor;
          CrUtan = c == '\r';
          Allapot = TAllapot::MezoEleje;
        } else {  // a quote
          Fogado.IdezesHiba(TIdezesHiba::IdezojelMezoben, Sor, MezokSzama + 1);
          Hozzafuz(&c, 1);
        }
        break;
      }

      case TAllapot::Idezett: {
        const char* q = p;
        while (q != Vege && *q != '"' && *q != '\r' && *q != '\n') ++q;
        if (q != p) {
          Hozzafuz(p, static_cast<std::size_t>(q - p));
          IdezettCr = false;
        }
        p = q;
        if (p == Vege) break;
        const char c = *p++;
        if (c == '"') {
          Allapot = TAllapot::IdezetUtan;
        } else {
          Hozzafuz(&c, 1);
          if (c == '\r' || !IdezettCr) ++Sor;
          IdezettCr = c == '\r';
        }
        break;
      }

      case TAllapot::IdezetUtan: {
        const char c = *p;
        if (c == '"') {  // a doubled quote
          Hozzafuz(p++, 1);
          Allapot = TAllapot::Idezett;
          IdezettCr = false;
        } else if (c == Elvalaszto || c == '\n' || c == '\r') {
          Allapot = TAllapot::Idezetlen;  // which ends the field there
        } else {
          Fogado.IdezesHiba(TIdezesHiba::SzovegIdezetUtan, Sor, MezokSzama + 1);
          Allapot = TAllapot::Idezetlen;
        }
        break;
      }
    }
  }
}

void TCsvTagolo::Vege() {
  switch (Allapot) {
    case TAllapot::MezoEleje:
      if (!RekordUres) {  // the empty field after a last separator
        MezoKezdete();
        MezoVege();
        RekordVege();
      }
      break;
    case TAllapot::Idezetlen:
    case TAllapot::IdezetUtan:
      MezoVege();
      RekordVege();
      break;
    case TAllapot::Idezett:
      Fogado.IdezesHiba(TIdezesHiba::LezaratlanIdezet, Mezo.Sor, MezokSzama + 1);
      Puffer.clear();
      Helyek.clear();
      MezokSzama = 0;
      RekordUres = true;
      break;
  }
  Allapot = TAllapot::MezoEleje;
  CrUtan = false;
}

}  // namespace csere
