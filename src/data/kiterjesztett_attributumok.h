// A replaced file's extended attributes carried over to the file that takes
// its place: its access ACL (system.posix_acl_access), the user's own
// attributes (user.*), the trusted ones (trusted.*, which only a privileged
// process sees) and, as far as the system permits, the security ones
// (security.*: a label the policy gives anew may be refused, and is left to
// the policy). An ACL the new file got from its folder's default ACL, which
// the old file did not have, is taken off again.
#pragma once

#include <string>

namespace data {

struct TAttributumHiba {
  int Hibakod = 0;  // 0: everything needed was copied; else the errno value
  std::string Nev;  // the attribute that could not be copied; empty: none could be listed
};

// From the file open as Forras to the file open as Cel (any access mode).
// Stops at the first needed attribute that cannot be copied.
TAttributumHiba AttributumokMasolasa(int Forras, int Cel);

}  // namespace data
