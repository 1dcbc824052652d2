// How long a window test waits at most for an event it needs (a signal, a
// window shown, a file): only a net for a test that would otherwise hang,
// never a time the test relies on. The test goes on the moment the event
// comes; a loaded machine under the sanitizers may take many seconds.
#pragma once

namespace teszt {

inline constexpr int VarakozasiHatar = 120'000;  // ms

}  // namespace teszt
