// CSV records as RFC 4180 writes them and spreadsheets save them, read from
// a stream of bytes given piece by piece (memory stays flat however large the
// file): fields apart by one separator byte, records ended by CR LF, LF or a
// lone CR, quoted fields that may hold separators, line ends and doubled
// quotes. The bytes themselves are not decoded: UTF-8 and Windows-1250 alike
// keep every separator, quote and line end as its ASCII byte.
//
// Every line is counted from 1 (CR LF, LF and a lone CR end a line, also
// inside a quoted field), so that a record and each of its fields know the
// line they begin on. Malformed quoting is told with its line and column and
// read on as a spreadsheet would:
//   ab"c      a quote inside an unquoted field: kept as a character;
//   "ab"c     text after a closing quote: kept, the field goes on to the separator;
//   "ab...    a quote never closed: the record it opens is dropped.
// A blank line is a record of one empty field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace csere {

struct TCsvMezo {
  std::string_view Szoveg;  // the content, quotes undone; at most MezoKorlat bytes of it
  std::uint64_t Hossz = 0;  // the whole content's length (more than Szoveg's when cut)
  std::uint64_t Sor = 0;    // the line it begins on
};

struct TCsvRekord {
  std::uint64_t Sor = 0;            // the line it begins on
  std::uint64_t Bajt = 0;           // where it begins, in the bytes fed so far, from 0
  std::span<const TCsvMezo> Mezok;  // the first MezoSzamKorlat fields
  std::uint64_t MezokSzama = 0;     // all its fields
  bool Levagva = false;             // a kept field lost bytes to the record's RekordKorlat
};

enum class TIdezesHiba {
  IdezojelMezoben,   // a quote inside an unquoted field
  SzovegIdezetUtan,  // a character other than a separator or a line end after a closing quote
  LezaratlanIdezet,  // the end of the file inside a quoted field
};

class TCsvFogado {
 public:
  virtual ~TCsvFogado() = default;
  virtual void Rekord(const TCsvRekord& Rekord) = 0;
  // Oszlop counts the record's fields from 1.
  virtual void IdezesHiba(TIdezesHiba Hiba, std::uint64_t Sor, std::uint64_t Oszlop) = 0;
};

class TCsvTagolo {
 public:
  // Longer fields are kept cut (no text of a record comes near), and fields
  // beyond the count counted only; a record keeps at most RekordKorlat bytes
  // in all: a malformed file cannot fill the memory.
  static constexpr std::size_t MezoKorlat = 4096;
  static constexpr std::size_t MezoSzamKorlat = 4096;
  static constexpr std::size_t RekordKorlat = std::size_t{256} * 1024;

  TCsvTagolo(char Elvalaszto, TCsvFogado& Fogado);

  // From the next record on, only the fields Tartott marks (by place, from
  // 0) keep their bytes: the others are there with their length only, and
  // then no record comes near RekordKorlat, whatever its other fields hold.
  // Empty: every field (as at the start).
  void Megtart(const std::vector<bool>& Tartott) {
    Tartando.assign(Tartott.begin(), Tartott.end());
  }

  // The next piece of the input, of any size.
  void Etet(std::string_view Darab);
  // The end of the input: the last record, when it has no line end.
  void Vege();

  // The lines begun so far.
  std::uint64_t Sorok() const { return Sor; }
  // Where the last record begun begins: after Vege, the one a quote never
  // closed dropped, when there was one.
  std::uint64_t RekordKezdete() const { return RekordBajt; }

 private:
  enum class TAllapot { MezoEleje, Idezetlen, Idezett, IdezetUtan };

  // Whether the field at place i keeps its bytes.
  bool Tartja(std::uint64_t i) const {
    return i < MezoSzamKorlat && (Tartando.empty() || (i < Tartando.size() && Tartando[i]));
  }
  void Hozzafuz(const char* Eleje, std::size_t Meret) {
    Mezo.Hossz += Meret;
    if (!Tartja(MezokSzama)) return;
    const std::size_t Fer = std::min(Meret, MezoKorlat - Mezo.Meret);
    const std::size_t Marad = std::min(Fer, RekordKorlat - PufferMeret);
    if (Marad < Fer) Levagva = true;
    if (Marad == 0) return;
    if (PufferMeret + Marad > PufferKapacitas) Novel(PufferMeret + Marad);
    std::memcpy(Puffer.get() + PufferMeret, Eleje, Marad);
    PufferMeret += Marad;
    Mezo.Meret += Marad;
  }
  // The first byte from p on (before Vege) that ends an unquoted field, or a
  // quoted one's run (a quote, a line end); Vege when none.
  const char* Idezetlenben(const char* p, const char* Vege) const;
  const char* Idezettben(const char* p, const char* Vege) const;
  void Novel(std::size_t Kell);
  // A whole line without quotes or a lone CR, from p on, handed on at once
  // with its fields read in place: where the next line begins; nullptr
  // (nothing done) for any other.
  const char* EgyszeruSor(const char* p, const char* Vege);
  // What Etet does where a field begins (p at its first byte, moved past
  // an opening quote), where an unquoted or a quoted field's run stops at
  // the byte c, and after a closing quote (p moved past a second quote): the
  // state that follows. Inline, in the loop of the import's every byte.
  inline TAllapot MezoElejen(const char*& p);
  inline TAllapot IdezetlenMegallt(char c);
  inline TAllapot IdezettMegallt(char c);
  inline TAllapot IdezetUtan(const char*& p);
  void MezoKezdete();
  void MezoVege();
  // The record handed on, or dropped; the next one starts empty.
  void RekordVege();
  void RekordElhagyasa();

  TCsvFogado& Fogado;
  char Elvalaszto;
  bool Kulonleges[256] = {};  // the bytes an unquoted field stops at

  TAllapot Allapot = TAllapot::MezoEleje;
  bool RekordUres = true;  // nothing of the current record read yet
  bool CrUtan = false;     // a record ended by CR: an LF right after it belongs to it
  bool IdezettCr = false;  // the last byte inside the quotes was a CR
  std::uint64_t Sor = 1;
  std::uint64_t RekordSor = 1;
  std::uint64_t Eltolas = 0;         // the bytes fed before the current piece
  const char* DarabEleje = nullptr;  // the current piece
  std::uint64_t RekordBajt = 0;      // where the current record begins

  struct TMezoHely {
    std::size_t Eleje;
    std::size_t Meret;
    std::uint64_t Hossz;
    std::uint64_t Sor;
  };
  std::unique_ptr<char[]> Puffer;  // the current record's kept bytes
  std::size_t PufferMeret = 0;
  std::size_t PufferKapacitas = 0;  // grows up to RekordKorlat
  std::vector<TMezoHely> Helyek;    // its kept fields
  std::vector<TCsvMezo> Mezok;      // handed to the receiver
  std::uint64_t MezokSzama = 0;
  bool Levagva = false;        // the current record lost bytes to RekordKorlat
  std::vector<char> Tartando;  // the fields that keep their bytes; empty: all
  TMezoHely Mezo{};            // the field being read
};

}  // namespace csere
