// The numbers find is tuned by, in one place: how much of a listing a
// search reads at once and in a step, when it shares the work with its
// second thread, how it samples the listing to choose what to look for
// first, and the costs that choice weighs. They were set with the output
// view's benchmarks (bench/kimeneti_nezet_bench.cc): BM_KeresesNincsTalalat
// and BM_KeresesKorbe on a million-record listing (the whole listing
// searched, for patterns of every kind: rare letters, common letters and
// digits, the frame's bars and blanks), and BM_NagyKeresesLepesei on 10 and
// 100 million records (every step of a search typed into the find bar).
// Each says what it trades; a change here is measured with them again.
#pragma once

#include <chrono>
#include <cstddef>

namespace listing {

// A piece, the lines a search reads at once (their records in one read,
// TSorIndex::NyersSzakasz), and what the step's scheduler plans in
// (szelet_utemezo.h): 4,096 lines, some 300 KB of records that stay in the
// processor's cache while they are scanned, and well under a millisecond
// of the slowest pattern's work, so that a step planned to the piece keeps
// its time. The output view's runs are as long (TListaDokumentum).
inline constexpr std::size_t KeresesDarabSorai = 4096;
// A slice of at least so many pieces is shared with the search's second
// thread, which waits between slices: handing it half of a shorter slice
// costs about what the half saves.
inline constexpr std::size_t KetSzalonDarabok = 16;
// The most lines one slice reads: a step's slices are planned from the pace
// measured, and a slice so long (some 2 million lines) takes longer than a
// step whatever the pattern, so the bound only keeps the first planning
// sane.
inline constexpr std::size_t SzeletLegtobbSora = 32 * KetSzalonDarabok * KeresesDarabSorai;
// How long a step of a search in steps may keep the window: 35 ms, so that
// with what the step shows and the paint that follows the window waits at
// most 40 ms.
inline constexpr std::chrono::nanoseconds KeresesLepesIdeje = std::chrono::milliseconds(35);

// The sample a pattern chooses its first byte by: MintaDarabok pieces of
// MintaSorok lines, spread over the listing (4,096 lines, read in the first
// step of a search), of whose records at most MintaRekordokLegfeljebb are
// tried with each byte of the pattern.
inline constexpr std::size_t MintaDarabok = 16;
inline constexpr std::size_t MintaSorok = 256;
inline constexpr std::size_t MintaRekordokLegfeljebb = 1024;

// What the choice weighs, in tenths of a nanosecond, measured on the
// benchmarks above: scanning a byte for a class (BajtKoltsege, and
// SzoProbaKoltsege for each test a word takes: bajt_osztaly.h), checking
// the pattern where a member of the class stands in a line
// (SorProbaKoltsege), making a record's line (SorIrasKoltsege), looking at
// the text around a member in a record's bytes (ElobiralasKoltsege) and at
// a record's figure and mark (KeretKoltsege).
inline constexpr double BajtKoltsege = 1.5;
inline constexpr double SzoProbaKoltsege = 0.5;
inline constexpr double SorProbaKoltsege = 80;
inline constexpr double SorIrasKoltsege = 250;
inline constexpr double ElobiralasKoltsege = 30;
inline constexpr double KeretKoltsege = 150;

}  // namespace listing
