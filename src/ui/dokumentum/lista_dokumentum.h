// The listing on show, as a document of its own: its lines, and what the
// listing knows of itself (its style, the page length it was made at, the
// data file it lists). The main window holds it and has the listings write
// into it through a TListaIro; the output view, find, the accessible text,
// printing, the preview and the savers read it.
//
// Readers ask for the count, for line i (its Windows-1250 bytes) or for a run
// of lines as one piece of bytes, and keep nothing of the storage. A line is
// read and used before the next is asked for: what Sor gives stays valid
// until the next call of Sor or a change of the document, so that a document
// which makes its lines on demand (from the data file and an index of the
// lines) need keep only the last one. A run is handed out with a buffer of
// the reader's own for such a document to format the run into; this one
// hands out its own blocks and leaves the buffer alone.
//
// It tells when it was cleared, when it got its first line, and when lines
// arrived since it last told (at most once a turn of the event loop: a
// listing of a million lines is one notice).
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"
#include "ui/dokumentum/blokkos_sor_tar.h"

namespace ablak {

// What a listing is: the style it was made in (none for lines of no style,
// as a test writes them), the page length and the data file.
struct TListaLeiras {
  const lista::TListaStilus* Stilus = nullptr;
  std::int32_t Laphossz = adat::AlapLaphossz;
  std::string FajlNev;  // as the file system spells it
};

class TListaDokumentum : public QObject {
  Q_OBJECT

 public:
  // Db lines from line Elso as one piece of bytes: the k-th of them ends at
  // Vegek[k] in Adat and starts where the one before it ends (the first at 0).
  struct TFutam {
    std::size_t Elso = 0;
    std::size_t Db = 0;
    const char* Adat = nullptr;
    const std::uint32_t* Vegek = nullptr;
    std::size_t Kezdet(std::size_t k) const { return k == 0 ? 0 : Vegek[k - 1]; }
    std::size_t Hossz() const { return Db == 0 ? 0 : Vegek[Db - 1]; }
  };
  // Where a run may be formatted for a reader; the reader keeps it, and the
  // run it was given stays valid while the buffer and the document do.
  struct TFutamPuffer {
    std::string Bajtok;
    std::vector<std::uint32_t> Vegek;
  };

  explicit TListaDokumentum(QObject* Szulo = nullptr);

  // What the listing is; an empty document's is the default.
  const TListaLeiras& Leiras() const { return Lista; }
  const lista::TListaStilus* Stilus() const { return Lista.Stilus; }
  std::int32_t Laphossz() const { return Lista.Laphossz; }
  const std::string& FajlNev() const { return Lista.FajlNev; }
  // Counts the listings: it changes whenever the document is cleared.
  std::uint64_t Valtozat() const { return Valtozas; }

  // No listing any more.
  void Torol();

  bool Ures() const { return Tar.Sorok() == 0; }
  std::size_t Sorok() const { return Tar.Sorok(); }
  // Valid until the next Sor or a change (above).
  std::string_view Sor(std::size_t i) const { return Tar.Sor(i); }
  // The length in bytes of the longest line.
  std::size_t Leghosszabb() const { return Tar.Leghosszabb(); }
  // A run that holds line i (i < Sorok()), its lines in the document's order.
  TFutam Futam(std::size_t i, TFutamPuffer& Puffer) const;

  // The text as characters: each byte one, a line break after every line
  // but the last. Where line i starts in it; the line the character at
  // offset e stands in (its line break counts to it; past the end: the last).
  std::size_t Karakterek() const { return Tar.Karakterek(); }
  std::size_t Eltolas(std::size_t i) const { return Tar.Eltolas(i); }
  std::size_t EltolasSora(std::size_t e) const { return Tar.EltolasSora(e); }

  // The text's bytes, and every byte the document holds for it.
  std::size_t Meret() const { return Tar.Meret(); }
  std::size_t Foglalas() const { return Tar.Foglalas(); }

 signals:
  // Cleared: no listing, or a new one begins.
  void Torolve();
  // Emptied (Ures), or got its first line.
  void TartalomValtozott(bool Ures);
  // Lines were added since the last notice.
  void SorokErkeztek();

 private:
  friend class TListaIro;
  void Kezd(const TListaLeiras& Uj);
  void Hozzafuz(std::string_view Sor);
  void ErkezesJelzese();

  TBlokkosSorTar Tar;
  TListaLeiras Lista;
  std::uint64_t Valtozas = 0;
  bool ErkezesJelezve = false;
};

// The sink a listing writes into: its clear (the listing's first step)
// makes the document a new listing as Uj describes; each line goes to the
// document's end.
class TListaIro : public lista::TKimenet {
 public:
  explicit TListaIro(TListaDokumentum& Dokumentum, TListaLeiras Uj = {});

  void Torol() override;
  void Hozzafuz(std::string_view Sor) override { Cel.Hozzafuz(Sor); }

 private:
  TListaDokumentum& Cel;
  TListaLeiras Leiras;
};

}  // namespace ablak
