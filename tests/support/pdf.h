// A PDF as a reader sees it, through poppler-utils (pdfinfo, pdftotext,
// pdftoppm): its page count, each page's words, a page as a grey picture.
// And a listing's pages as the words a reader should find on them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace teszt {

std::uint64_t PdfLapok(const std::string& Pdf);
// The words pdftotext finds on page k (from 1) alone (-f k -l k).
std::vector<std::string> PdfLapSzavai(const std::string& Pdf, std::uint64_t k);
// The words of every page, from one run of pdftotext (pages end in "\f").
std::vector<std::vector<std::string>> PdfSzavak(const std::string& Pdf);

// A listing's lines (Windows-1250) cut into pages of Laphossz lines, each
// page's words in UTF-8 as a copy from the output view gives them (a byte
// with no character of its own is U+FFFD).
std::vector<std::vector<std::string>> ListaSzavak(const std::vector<std::string>& Sorok,
                                                  int Laphossz);
std::vector<std::string> Szavak(std::string_view Szoveg);

// The lines of each page as `pdftotext -layout` gives them, the blank ones
// (nothing but spaces) left out.
std::vector<std::vector<std::string>> PdfElrendezes(const std::string& Pdf);
// A listing's lines cut into pages, in UTF-8 as ListaSzavak makes them, the
// blank ones left out: what PdfElrendezes should find.
std::vector<std::vector<std::string>> ListaSorai(const std::vector<std::string>& Sorok,
                                                 int Laphossz);

// A PDF's objects as qpdf writes them uncompressed and out of their object
// streams (qpdf --qdf): each object's text between "N 0 obj" and "endobj",
// by number.
std::map<std::uint32_t, std::string> PdfObjektumok(const std::string& Pdf);
// The object numbers "N 0 R" refers to in Szoveg, in order.
std::vector<std::uint32_t> Hivatkozasok(std::string_view Szoveg);

// A page rendered in grey, one byte a pixel (0 black, 255 white).
struct TKep {
  int Szelesseg = 0;
  int Magassag = 0;
  std::vector<unsigned char> Kepontok;
  unsigned char Pont(int x, int y) const {
    return Kepontok[static_cast<std::size_t>(y) * static_cast<std::size_t>(Szelesseg) +
                    static_cast<std::size_t>(x)];
  }
};
// Page k at Dpi dots an inch.
TKep PdfKep(const std::string& Pdf, std::uint64_t k, int Dpi);

// The smallest rectangle holding every dark pixel (below Kuszob).
struct TTintaTeglalap {
  int Bal = 0, Felso = 0, Jobb = -1, Also = -1;  // empty when Jobb < Bal
};
TTintaTeglalap Tinta(const TKep& Kep, int Felso = 0, int Also = -1, unsigned char Kuszob = 128);

}  // namespace teszt
