// The numbers find is tuned by, in one place: how much of a listing a
// search reads at once, when it shares a slice with its second thread, how
// long a step may take, how it samples the listing to choose what to look
// for first, and the costs that choice weighs. They were set with the
// output view's benchmarks (bench/kimeneti_nezet_bench.cc, a Release
// build): BM_KeresesNincsTalalat and BM_KeresesKorbe search a whole
// million-record listing for patterns of every kind (rare letters, common
// letters and digits, the frame's bars and blanks), BM_NagyKeresesLepesei
// times every step of searches typed into the find bar over 10 and 100
// million records. A change here is measured with them again. (How a step
// plans its slices, at most half of the time left at the pace measured, is
// a rule of the step's scheduler, not a tuned number: szelet_utemezo.h.)
#pragma once

#include <chrono>
#include <cstddef>

namespace listing {

// A piece: the lines a search reads at once (their records in one read,
// TSorIndex::NyersSzakasz) and what a step's slices are planned in
// (szelet_utemezo.h). 4,096 lines hold some 300 KB of records, and take
// 0.1 to 0.3 ms to search whatever the pattern (the benchmarks above), so
// that a step planned to the piece keeps its time.
inline constexpr std::size_t KeresesSzakaszSorai = 4096;
// A slice of at least so many pieces is shared with the search's second
// thread. With the thread waiting between slices, 16, 4 and 2 gave the
// same times within the benchmarks' noise (the longest step 35.9 to 36.1
// ms on 10 million records); 16 keeps the short slices at a step's end on
// one thread.
inline constexpr std::size_t KetSzalonSzakaszok = 16;
// The most lines one slice reads: some 2 million, more than a step's time
// takes whatever the pattern; the slices are planned from the pace
// measured, and the bound only keeps the plan sane.
inline constexpr std::size_t SzeletLegtobbSora = 32 * KetSzalonSzakaszok * KeresesSzakaszSorai;
// How long a step of a search in steps may keep the window: 35 ms, so that
// with what the step shows and the paint that follows, the window waits at
// most 40 ms (BM_NagyKeresesLepesei: the longest step 36 ms).
inline constexpr std::chrono::nanoseconds KeresesLepesIdeje = std::chrono::milliseconds(35);

// The sample a pattern chooses its first byte by: SzemleSzakaszok pieces of
// SzemleSorok lines spread over the listing (4,096 lines, read in the first
// step of a search), of whose records at most SzemleRekordokLegfeljebb are
// tried with each byte of the pattern.
inline constexpr std::size_t SzemleSzakaszok = 16;
inline constexpr std::size_t SzemleSorok = 256;
inline constexpr std::size_t SzemleRekordokLegfeljebb = 1024;

// What the choice weighs, in tenths of a nanosecond, as the benchmarks
// above showed them when the choice was made: scanning a byte for a class
// (BajtKoltsege, and SzoProbaKoltsege for each test a word takes:
// bajt_osztaly.h), checking the pattern where a member of the class stands
// in a line (SorProbaKoltsege), making a record's line (SorIrasKoltsege),
// looking at the text around a member in a record's bytes
// (ElobiralasKoltsege) and at a record's figure and mark (KeretKoltsege).
inline constexpr double BajtKoltsege = 1.5;
inline constexpr double SzoProbaKoltsege = 0.5;
inline constexpr double SorProbaKoltsege = 80;
inline constexpr double SorIrasKoltsege = 250;
inline constexpr double ElobiralasKoltsege = 30;
inline constexpr double KeretKoltsege = 150;

}  // namespace listing
