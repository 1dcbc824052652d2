// A register's bytes as they stand at one moment, for a writer on another
// thread while the window goes on editing: the recovery copy of unsaved
// changes is written so (helyreallitas.h). Taking the picture costs the
// order of the records alone (four bytes a record, a walk of the tree); the
// records' bytes are read from the register's store as they are written, a
// piece at a time (TRekordTar::Masolas), so that the window waits at most
// for one piece when it changes a record meanwhile. A record is never given
// up (rekord_tar.h), so every number the order names stays valid; a record
// changed after the picture was taken goes in as it is then (the next copy,
// which that change asks for, has it in its place anyway).
//
// The register's store must outlive the picture's use: its owner stops the
// writer before it replaces or drops the register.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/folyamat.h"
#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

class TNyilvantartasKep {
 public:
  // On the thread that edits the register: its order now.
  explicit TNyilvantartasKep(const TNyilvantartas& Nyilvantartas);

  // The bytes a save of the register would write.
  std::uint64_t Meret() const {
    return std::uint64_t{Sorrend.size()} * data::ElemMeret + Maradek.size();
  }
  std::uint64_t RekordDb() const { return Sorrend.size(); }

  // From any thread: the bytes in file order, handed to Ir in pieces, then
  // the bytes after the last whole record. Folyamat hears the records done
  // after each piece and may stop the walk (data::TMegszakitva).
  void Bejaras(const std::function<void(const unsigned char*, std::size_t)>& Ir,
               const data::TFolyamat& Folyamat = {}) const;

 private:
  const TRekordTar& Tar;
  std::vector<TRekordSzam> Sorrend;
  std::string Maradek;
};

}  // namespace nyilvantartas
