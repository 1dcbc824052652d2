// The listing on show, as a document of its own: its lines, and what the
// listing knows of itself (its style, the page length it was made at, the
// data file it lists). The main window holds it and has it build a listing
// (Epites); the output view, find, the accessible text, printing, the
// preview and the savers read it.
//
// It keeps no text: a listing is a line index (listing/sor_index.h) over the
// data file, a few bytes a line, and a line is made again from the file
// when a reader asks for it. So a listing of any size fits, and its build
// runs on a worker thread (lista_epites.h) while the window goes on: the
// document stays as it was until the listing clears its output (its first
// step, once the file is open; a listing that fails before leaves the
// document alone), then it is the new listing and grows page by page, as
// the worker publishes them; the readers see the lines published when the
// document last looked (at once for the first page, then every 40 ms), so
// the count changes only between two turns of the event loop. A new build
// or a clear stops the running one first; its lines so far stay until the
// new listing clears. The file is read as it was when the listing began:
// the reader keeps it open, so a file replaced by another of its name lists
// as the one listed, and a file changed in place shows what it holds now.
//
// Readers ask for the count, for line i (its Windows-1250 bytes) or for a piece
// of lines as one run of bytes, and keep nothing of the storage. A line is
// read and used before the next is asked for: what Sor gives stays valid
// until the next call of Sor or a change of the document. A piece is formatted
// into a buffer of the reader's own.
//
// It tells when it was cleared, when it got its first line, and when lines
// arrived since it last told (at most once a turn of the event loop), how
// far a build has come, and when a build ended.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/futas_allapot.h"
#include "data/rekord_olvaso.h"
#include "listing/kereso_minta.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"
#include "listing/sor_index.h"
#include "listing/sor_index_kidobo.h"
#include "listing/sorok_bajtjai.h"
#include "ui/dokumentum/lista_epites.h"

namespace ui {

// What a listing is: the style it was made in (none for lines of no style,
// as a test writes them), the page length and the data file.
struct TListaLeiras {
  const listing::TListaStilus* Stilus = nullptr;
  std::int32_t Laphossz = data::AlapLaphossz;
  std::string FajlNev;  // as the file system spells it
};

class TListaDokumentum : public QObject {
  Q_OBJECT

 public:
  // Db lines from line Elso as one piece of bytes (listing/sorok_bajtjai.h).
  using TSzakasz = listing::TSorokBajtjai;
  // Where a piece is formatted for a reader; the reader keeps it, and the piece
  // it was given stays valid while the buffer and the document do.
  struct TSzakaszPuffer {
    std::string Bajtok;
    std::vector<std::uint32_t> Vegek;
  };
  // The lines of a piece: the listing is cut into pieces of so many lines.
  static constexpr std::size_t SzakaszSorai = 4096;

  explicit TListaDokumentum(QObject* Szulo = nullptr);
  // Stops a running build, quietly.
  ~TListaDokumentum() override;

  // What the listing is; an empty document's is the default.
  const TListaLeiras& Leiras() const { return Lista; }
  const listing::TListaStilus* Stilus() const { return Lista.Stilus; }
  std::int32_t Laphossz() const { return Lista.Laphossz; }
  const std::string& FajlNev() const { return Lista.FajlNev; }
  // Counts the listings: it changes whenever the document is cleared.
  std::uint64_t Valtozat() const { return Valtozas; }

  // No listing any more (a running build is stopped first).
  void Torol();

  // The build. Listazo runs on a worker, listing Uj.FajlNev at Uj.Laphossz,
  // its page counters starting from Szamlalok; its clear makes the document
  // a listing as Uj describes. A running build is stopped first.
  void Epites(TListaLeiras Uj, const data::TLapSzamlalok& Szamlalok,
              TListaEpites::TListazo Listazo);
  // Stops the running build and waits for its worker; what it listed stays.
  void Leallitas();
  // A build runs: it has not ended, or its end is not told yet.
  bool Epul() const { return static_cast<bool>(Futo); }
  // Records listed of the file's records, by the running or the last build.
  std::uint64_t FeldolgozottRekordok() const { return Feldolgozott; }
  std::uint64_t OsszesRekord() const { return Osszes; }
  // How the last build ended: its failure (none when it completed or was
  // stopped), and the page counters it left.
  std::exception_ptr EpitesHibaja() const { return UtolsoHiba; }
  bool EpitesLeallitva() const { return UtolsoLeallitva; }
  const data::TLapSzamlalok& EpitesSzamlalok() const { return UtolsoSzamlalok; }
  // The listing on show was stopped before its end (by another command):
  // Kesz records of the file's Osszes are in it. Nothing for a listing that
  // completed, failed (it ends where the failure is, as it always did) or is
  // still being built.
  struct TReszlet {
    std::uint64_t Kesz = 0;
    std::uint64_t Osszes = 0;
  };
  const std::optional<TReszlet>& Reszleges() const { return Reszlet; }

  bool Ures() const { return Latott.Sorok == 0; }
  std::size_t Sorok() const { return static_cast<std::size_t>(Latott.Sorok); }
  // Valid until the next Sor or a change (above); empty past the end.
  std::string_view Sor(std::size_t i) const;
  // Forgets what was read of the file: the next line is made from the file
  // as it holds it then (a file changed in place). Runs of lines
  // (SorokSorban, Szakasz, a search) read the file as it is at the call;
  // a reader of single lines calls this before each of its tasks.
  void Ujraolvasas() const;
  // The lines Elso .. Elso+Db-1 (all below Sorok()) in order, faster than
  // one by one: Sorra(index, bytes), the bytes valid during the call.
  template <typename F>
  void SorokSorban(std::size_t Elso, std::size_t Db, F&& Sorra) const {
    if (Db > 0) Index->Sorok(Elso, Db, *Olvaso, Sorra);
  }
  // The length in bytes of the longest line.
  std::size_t Leghosszabb() const { return Latott.Leghosszabb; }
  // The piece that holds line i (i < Sorok()): lines SzakaszSorai*k up to the
  // next multiple of SzakaszSorai, made into Puffer.
  TSzakasz Szakasz(std::size_t i, TSzakaszPuffer& Puffer) const;

  // What find searches (listing/kereso_minta.h): the index, the lines the
  // readers see now and the document's own reader, for this thread; valid
  // until the document changes (Torolve).
  listing::TKeresettLista Keresett() const { return {*Index, Latott.Sorok, *Olvaso}; }

  // The text as characters: each byte one, a line break after every line
  // but the last. Where line i starts in it; the line the character at
  // offset e stands in (its line break counts to it; past the end: the last).
  std::size_t Karakterek() const;
  std::size_t Eltolas(std::size_t i) const;
  std::size_t EltolasSora(std::size_t e) const;

  // The text's bytes, and every byte the document holds for it.
  std::size_t Meret() const;
  std::size_t Foglalas() const;

 signals:
  // Cleared: no listing, or a new one begins.
  void Torolve();
  // Emptied (Ures), or got its first line.
  void TartalomValtozott(bool Ures);
  // Lines were added since the last notice.
  void SorokErkeztek();
  // A build has come this far: Kesz records listed of Osszes.
  void EpitesHaladt(std::uint64_t Kesz, std::uint64_t Osszes);
  // A build has ended: completed, stopped or failed (EpitesHibaja).
  void EpitesVege();

 private:
  friend class TListaIro;
  // A listing written on this thread (TListaIro): a new index, and a reader
  // of the file Uj names where it can be opened.
  void Kezd(const TListaLeiras& Uj);
  void Hozzafuz(std::string_view Sor);
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor);
  // The document becomes the listing Uj, of Uj index and reader.
  void Atvesz(std::shared_ptr<listing::TSorIndex> UjIndex,
              std::unique_ptr<data::TRekordOlvaso> UjOlvaso, const TListaLeiras& Uj);
  // What the index has published is what the readers see from now on.
  void Kozzetettek();
  void ErkezesJelzese();
  // Follows the running build: its clear, its lines, its progress, its end.
  void Frissites();

  // A listing replaced or cleared gives its index's memory back to the
  // system, on a thread of its own where it is big.
  listing::TIndexKidobo Kidobo;
  std::shared_ptr<listing::TSorIndex> Index;
  std::unique_ptr<data::TRekordOlvaso> Olvaso;
  listing::TSorIndex::TAllas Latott;  // what the readers see
  TListaLeiras Lista;
  std::uint64_t Valtozas = 0;
  bool ErkezesJelezve = false;
  // The line Sor made last.
  mutable std::string SorPuffer;
  mutable std::size_t PufferSor = 0;
  mutable std::uint64_t PufferValtozat = 0;
  mutable bool PufferTeli = false;

  // The running build, and what it will be once it clears.
  std::unique_ptr<TListaEpites> Futo;
  TListaLeiras Epulo;
  bool Atveve = false;
  QTimer Figyelo;
  std::uint64_t Feldolgozott = 0;
  std::uint64_t Osszes = 0;
  std::exception_ptr UtolsoHiba;
  bool UtolsoLeallitva = false;
  data::TLapSzamlalok UtolsoSzamlalok;
  std::optional<TReszlet> Reszlet;
};

// The sink a listing writes into on the document's own thread: its clear
// (the listing's first step) makes the document a new listing as Uj
// describes (a running build is stopped first); each line goes to the
// document's end and is read at once.
class TListaIro : public listing::TKimenet {
 public:
  explicit TListaIro(TListaDokumentum& Dokumentum, TListaLeiras Uj = {});

  void Torol() override;
  void Hozzafuz(std::string_view Sor) override { Cel.Hozzafuz(Sor); }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Cel.EredettelHozzafuz(Eredet, Sor);
  }

 private:
  TListaDokumentum& Cel;
  TListaLeiras Leiras;
};

}  // namespace ui
