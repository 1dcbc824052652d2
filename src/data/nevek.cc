#include "data/nevek.h"

// The word tables keep their hand layout: one word a line, its readable form beside it.
// clang-format off

namespace data {

const std::array<std::string_view, 55> VezetekNevek = {
    "Nagy",
    "Malgot",
    "Timk\xF3",             // Timkó
    "Micu",
    "V\xE1rnai",            // Várnai
    "Luk\xE1" "cs",         // Lukács
    "Nyoszoli",
    "L\xE1z\xE1r",          // Lázár
    "Simk\xF3",             // Simkó
    "S\xF3" "falvy",        // Sófalvy
    "V\xE1radi",            // Váradi
    "Ch\xE1k",              // Chák
    "K\xE1rp\xE1ti",        // Kárpáti
    "Fekete",
    "Dadi",
    "Kormos",
    "Farkas",
    "Czipot",
    "Egri",
    "Kima",
    "Barna",
    "Apk\xF3",              // Apkó
    "Bal\xE1zs",            // Balázs
    "Bo\xE9r",              // Boér
    "Bujtor",
    "Bukovszky",
    "G\xE1sp\xE1r",         // Gáspár
    "Jaszovszky",
    "Ivacs",
    "K\xF6vi",              // Kövi
    "Kulik",
    "Borsos",
    "Daku",
    "\xC9l\xF5",            // Élő
    "Flanek",
    "F\xF6ldi",             // Földi
    "Farkas",
    "Altai",
    "Avar",
    "Bradics",
    "Majda",
    "Pallos",
    "Sebesty\xE9n",         // Sebestyén
    "Szekeres",
    "Sz\xF5nyi",            // Szőnyi
    "Vasi",
    "Major",
    "M\xE9hi",              // Méhi
    "S\xE1rv\xE1ri",        // Sárvári
    "Szatm\xE1ri",          // Szatmári
    "Ady",
    "Kiss",
    "T\xF3th",              // Tóth
    "Horv\xE1th",           // Horváth
    "Nagy",
};

const std::array<std::string_view, 65> KeresztNevek = {
    "\xC1gota",             // Ágota
    "Erika",
    "J\xFAlia",             // Júlia
    "Andrea",
    "Enik\xF5",             // Enikő
    "\xC9va",               // Éva
    "Zsuzsanna",
    "Margit",
    "\xC1gnes",             // Ágnes
    "N\xF3ra",              // Nóra
    "Anna",
    "Katalin",
    "Gabriella",
    "Irma",
    "Anik\xF3",             // Anikó
    "\xC1gnes",             // Ágnes
    "Kamilla",
    "\xC9va",               // Éva
    "T\xFCnde",             // Tünde
    "Katalin",
    "Zsuzsanna",
    "T\xFCnde",             // Tünde
    "Dalma",
    "Dorina",
    "Gy\xF6ngyv\xE9r",      // Gyöngyvér
    "Dezs\xF5",             // Dezső
    "S\xE1ndor",            // Sándor
    "Gyula",
    "K\xE1roly",            // Károly
    "Ern\xF5",              // Ernő
    "Elem\xE9r",            // Elemér
    "G\xE1" "bor",          // Gábor
    "Ferenc",
    "J\xF3zsef",            // József
    "Istv\xE1n",            // István
    "Alad\xE1r",            // Aladár
    "G\xE1" "bor",          // Gábor
    "Gyula",
    "Emil",
    "Mikl\xF3s",            // Miklós
    "J\xF3zsef",            // József
    "Lajos",
    "Gyula",
    "J\xF3zsef",            // József
    "Endre",
    "Ferenc",
    "Gy\xF6rgy",            // György
    "Attila",
    "P\xE1l",               // Pál
    "Antal",
    "Ott\xF3",              // Ottó
    "J\xE1nos",             // János
    "S\xE1ndor",            // Sándor
    "Lajos",
    "L\xE1szl\xF3",         // László
    "Istv\xE1n",            // István
    "K\xE1lm\xE1n",         // Kálmán
    "B\xE9la",              // Béla
    "J\xF3zsef",            // József
    "Ferenc",
    "T\xF3" "dor",          // Tódor
    "Teofil",
    "P\xE9ter",             // Péter
    "P\xE1l",               // Pál
    "J\xE1nos",             // János
};

const std::array<std::string_view, 6> FajtaNev = {
    "utca",
    "\xFAt",  // út
    "krt.",
    "t\xE9r",            // tér
    "d\xFBl\xF5",        // dűlő
    "s\xE9t\xE1ny",      // sétány
};

const std::string_view EgyetemNev = "ZOVA";
const std::array<std::string_view, 2> KarNevek = {"TTK", "BTK"};

const std::array<std::string_view, 6> TtkTanszekek = {
    "Informatika Szakm\xF3" "dszertani",       // Informatika Szakmódszertani
    "Numerikus analizis",
    "Sz\xE1mit\xE1studom\xE1nyi",              // Számitástudományi
    "Analizis",
    "Algebra",
    "Elm\xE9leti fizika",                      // Elméleti fizika
};

const std::array<std::string_view, 4> BtkTanszekek = {
    "Angol",
    "Keleti nyelvek",
    "Hungarol\xF3gia",                         // Hungarológia
    "Filoz\xF3" "fia",                         // Filozófia
};

const std::string_view NeKozben = "n\xE9 ";  // "né "
const std::string_view NeVegen = "n\xE9";    // "né"

}  // namespace data
// clang-format on
