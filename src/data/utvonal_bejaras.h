// Finding where a path leads, one name at a time, as the kernel does, but
// with the decisions the kernel cannot make for a program that replaces files:
//
// - A name that opens a descriptor the process holds already (/dev/stdout,
//   /dev/stderr, /dev/stdin, /dev/fd/N, /proc/self/fd/N, /proc/<own pid>/fd/N,
//   also through links of one's own) gives a duplicate of that descriptor:
//   writing goes through it, at its position and in its append mode, and
//   reading reads the open file, whatever its permissions say now.
// - A symbolic link in a sticky folder that everyone may write (/tmp) is
//   followed only when the follower owns the link or the link's owner owns the
//   folder (the kernel's protected_symlinks rule, applied whatever the
//   system's setting, to every link met). A link there that leads to no file
//   is never followed to create one.
// - The path is used whole: each name is looked up in the folder found so far,
//   so a path longer than the system's limit (4096 bytes) works too.
//
// Every folder is held open while the next name is looked up in it, and the
// result is a folder descriptor and a name in it: what is done with the
// target afterwards (opening, renaming over it) cannot be sent elsewhere by a
// link swapped in meanwhile.
#pragma once

#include <sys/stat.h>

#include <string>

#include "data/leiro.h"

namespace data {

// Where a path leads.
struct TUtvonalCel {
  // The path names a descriptor the process holds: a duplicate of it (the
  // rest is then unused).
  TLeiro Sajat;
  // Otherwise the folder that holds the final name (opened with O_PATH), and
  // that name: never a link that was to be followed.
  TLeiro Mappa;
  std::string Nev;
  bool Letezik = false;    // an entry of that name exists (or Sajat is set)
  struct stat Adatok {};   // then its lstat (for Sajat: its fstat)
  bool MappaKell = false;  // the path, or a link it ends in, ends in "/": only a folder will do
};

enum class TVegsoLink {
  Kovet,     // a link as the final name is followed (opening, replacing)
  NemKovet,  // it is the target itself (whether anything is at the path)
};

// Fails with TFajlHiba naming Ut: a folder on the way missing or no folder
// ("Invalid filename (No such file or directory)", "(Not a directory)"),
// too many links ("(Too many levels of symbolic links)"), a name too long,
// a folder that may not be searched ("Access denied"), or a link the rule
// above does not follow ("Access denied (...)", saying why). A missing final
// name is no failure: Letezik says so.
TUtvonalCel UtvonalFeloldas(const std::string& Ut, TVegsoLink Vegso = TVegsoLink::Kovet);

// What stat(2) says of the file at Ut, found as above; false when it cannot
// be found (whatever the reason). Never fails, never waits.
bool UtvonalAdatai(const std::string& Ut, struct stat& Adatok);

}  // namespace data
