/*
 * Builds a comparison key from a field name, so that names can be compared as plain strings.
 * fieldNameKey decodes the UTF-8 into code points and passes each through appendFolded, which
 * lowers the case, decomposes accented letters and turns blanks into spaces. It then sorts each
 * run of combining marks, trims the ends, spells out the umlauts and encodes the rest as UTF-8
 * again. The order matters: sorting needs the decomposed marks, and the umlaut step needs folded
 * letters with their marks already sorted.
 */
#include "records/FieldNameKey.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

// One row of the folding table. The replacement can be longer than one code point: U+01D5 becomes
// u, U+0308 and U+0304, and U+00DF becomes two plain letters.
struct FoldedLetter {
    char32_t letter;
    const char* folded;   // UTF-8: the case-folded letter, decomposed
};

// Every letter of Latin-1, Latin Extended-A and -B and Latin Extended Additional that case folding
// or canonical decomposition changes, with what both make of it together, in order of the letter.
// Made from the Unicode character database (version 14) as NFD(casefold(NFD(letter))).
constexpr FoldedLetter kLatinLetters[] = {
    {0x00C0, "a\u0300"}, {0x00C1, "a\u0301"}, {0x00C2, "a\u0302"}, {0x00C3, "a\u0303"}, {0x00C4, "a\u0308"},
    {0x00C5, "a\u030A"}, {0x00C6, "\u00E6"}, {0x00C7, "c\u0327"}, {0x00C8, "e\u0300"}, {0x00C9, "e\u0301"},
    {0x00CA, "e\u0302"}, {0x00CB, "e\u0308"}, {0x00CC, "i\u0300"}, {0x00CD, "i\u0301"}, {0x00CE, "i\u0302"},
    {0x00CF, "i\u0308"}, {0x00D0, "\u00F0"}, {0x00D1, "n\u0303"}, {0x00D2, "o\u0300"}, {0x00D3, "o\u0301"},
    {0x00D4, "o\u0302"}, {0x00D5, "o\u0303"}, {0x00D6, "o\u0308"}, {0x00D8, "\u00F8"}, {0x00D9, "u\u0300"},
    {0x00DA, "u\u0301"}, {0x00DB, "u\u0302"}, {0x00DC, "u\u0308"}, {0x00DD, "y\u0301"}, {0x00DE, "\u00FE"},
    {0x00DF, "ss"}, {0x00E0, "a\u0300"}, {0x00E1, "a\u0301"}, {0x00E2, "a\u0302"}, {0x00E3, "a\u0303"},
    {0x00E4, "a\u0308"}, {0x00E5, "a\u030A"}, {0x00E7, "c\u0327"}, {0x00E8, "e\u0300"}, {0x00E9, "e\u0301"},
    {0x00EA, "e\u0302"}, {0x00EB, "e\u0308"}, {0x00EC, "i\u0300"}, {0x00ED, "i\u0301"}, {0x00EE, "i\u0302"},
    {0x00EF, "i\u0308"}, {0x00F1, "n\u0303"}, {0x00F2, "o\u0300"}, {0x00F3, "o\u0301"}, {0x00F4, "o\u0302"},
    {0x00F5, "o\u0303"}, {0x00F6, "o\u0308"}, {0x00F9, "u\u0300"}, {0x00FA, "u\u0301"}, {0x00FB, "u\u0302"},
    {0x00FC, "u\u0308"}, {0x00FD, "y\u0301"}, {0x00FF, "y\u0308"}, {0x0100, "a\u0304"}, {0x0101, "a\u0304"},
    {0x0102, "a\u0306"}, {0x0103, "a\u0306"}, {0x0104, "a\u0328"}, {0x0105, "a\u0328"}, {0x0106, "c\u0301"},
    {0x0107, "c\u0301"}, {0x0108, "c\u0302"}, {0x0109, "c\u0302"}, {0x010A, "c\u0307"}, {0x010B, "c\u0307"},
    {0x010C, "c\u030C"}, {0x010D, "c\u030C"}, {0x010E, "d\u030C"}, {0x010F, "d\u030C"}, {0x0110, "\u0111"},
    {0x0112, "e\u0304"}, {0x0113, "e\u0304"}, {0x0114, "e\u0306"}, {0x0115, "e\u0306"}, {0x0116, "e\u0307"},
    {0x0117, "e\u0307"}, {0x0118, "e\u0328"}, {0x0119, "e\u0328"}, {0x011A, "e\u030C"}, {0x011B, "e\u030C"},
    {0x011C, "g\u0302"}, {0x011D, "g\u0302"}, {0x011E, "g\u0306"}, {0x011F, "g\u0306"}, {0x0120, "g\u0307"},
    {0x0121, "g\u0307"}, {0x0122, "g\u0327"}, {0x0123, "g\u0327"}, {0x0124, "h\u0302"}, {0x0125, "h\u0302"},
    {0x0126, "\u0127"}, {0x0128, "i\u0303"}, {0x0129, "i\u0303"}, {0x012A, "i\u0304"}, {0x012B, "i\u0304"},
    {0x012C, "i\u0306"}, {0x012D, "i\u0306"}, {0x012E, "i\u0328"}, {0x012F, "i\u0328"}, {0x0130, "i\u0307"},
    {0x0132, "\u0133"}, {0x0134, "j\u0302"}, {0x0135, "j\u0302"}, {0x0136, "k\u0327"}, {0x0137, "k\u0327"},
    {0x0139, "l\u0301"}, {0x013A, "l\u0301"}, {0x013B, "l\u0327"}, {0x013C, "l\u0327"}, {0x013D, "l\u030C"},
    {0x013E, "l\u030C"}, {0x013F, "\u0140"}, {0x0141, "\u0142"}, {0x0143, "n\u0301"}, {0x0144, "n\u0301"},
    {0x0145, "n\u0327"}, {0x0146, "n\u0327"}, {0x0147, "n\u030C"}, {0x0148, "n\u030C"}, {0x0149, "\u02BCn"},
    {0x014A, "\u014B"}, {0x014C, "o\u0304"}, {0x014D, "o\u0304"}, {0x014E, "o\u0306"}, {0x014F, "o\u0306"},
    {0x0150, "o\u030B"}, {0x0151, "o\u030B"}, {0x0152, "\u0153"}, {0x0154, "r\u0301"}, {0x0155, "r\u0301"},
    {0x0156, "r\u0327"}, {0x0157, "r\u0327"}, {0x0158, "r\u030C"}, {0x0159, "r\u030C"}, {0x015A, "s\u0301"},
    {0x015B, "s\u0301"}, {0x015C, "s\u0302"}, {0x015D, "s\u0302"}, {0x015E, "s\u0327"}, {0x015F, "s\u0327"},
    {0x0160, "s\u030C"}, {0x0161, "s\u030C"}, {0x0162, "t\u0327"}, {0x0163, "t\u0327"}, {0x0164, "t\u030C"},
    {0x0165, "t\u030C"}, {0x0166, "\u0167"}, {0x0168, "u\u0303"}, {0x0169, "u\u0303"}, {0x016A, "u\u0304"},
    {0x016B, "u\u0304"}, {0x016C, "u\u0306"}, {0x016D, "u\u0306"}, {0x016E, "u\u030A"}, {0x016F, "u\u030A"},
    {0x0170, "u\u030B"}, {0x0171, "u\u030B"}, {0x0172, "u\u0328"}, {0x0173, "u\u0328"}, {0x0174, "w\u0302"},
    {0x0175, "w\u0302"}, {0x0176, "y\u0302"}, {0x0177, "y\u0302"}, {0x0178, "y\u0308"}, {0x0179, "z\u0301"},
    {0x017A, "z\u0301"}, {0x017B, "z\u0307"}, {0x017C, "z\u0307"}, {0x017D, "z\u030C"}, {0x017E, "z\u030C"},
    {0x017F, "s"}, {0x0181, "\u0253"}, {0x0182, "\u0183"}, {0x0184, "\u0185"}, {0x0186, "\u0254"},
    {0x0187, "\u0188"}, {0x0189, "\u0256"}, {0x018A, "\u0257"}, {0x018B, "\u018C"}, {0x018E, "\u01DD"},
    {0x018F, "\u0259"}, {0x0190, "\u025B"}, {0x0191, "\u0192"}, {0x0193, "\u0260"}, {0x0194, "\u0263"},
    {0x0196, "\u0269"}, {0x0197, "\u0268"}, {0x0198, "\u0199"}, {0x019C, "\u026F"}, {0x019D, "\u0272"},
    {0x019F, "\u0275"}, {0x01A0, "o\u031B"}, {0x01A1, "o\u031B"}, {0x01A2, "\u01A3"}, {0x01A4, "\u01A5"},
    {0x01A6, "\u0280"}, {0x01A7, "\u01A8"}, {0x01A9, "\u0283"}, {0x01AC, "\u01AD"}, {0x01AE, "\u0288"},
    {0x01AF, "u\u031B"}, {0x01B0, "u\u031B"}, {0x01B1, "\u028A"}, {0x01B2, "\u028B"}, {0x01B3, "\u01B4"},
    {0x01B5, "\u01B6"}, {0x01B7, "\u0292"}, {0x01B8, "\u01B9"}, {0x01BC, "\u01BD"}, {0x01C4, "\u01C6"},
    {0x01C5, "\u01C6"}, {0x01C7, "\u01C9"}, {0x01C8, "\u01C9"}, {0x01CA, "\u01CC"}, {0x01CB, "\u01CC"},
    {0x01CD, "a\u030C"}, {0x01CE, "a\u030C"}, {0x01CF, "i\u030C"}, {0x01D0, "i\u030C"}, {0x01D1, "o\u030C"},
    {0x01D2, "o\u030C"}, {0x01D3, "u\u030C"}, {0x01D4, "u\u030C"}, {0x01D5, "u\u0308\u0304"},
    {0x01D6, "u\u0308\u0304"}, {0x01D7, "u\u0308\u0301"}, {0x01D8, "u\u0308\u0301"},
    {0x01D9, "u\u0308\u030C"}, {0x01DA, "u\u0308\u030C"}, {0x01DB, "u\u0308\u0300"},
    {0x01DC, "u\u0308\u0300"}, {0x01DE, "a\u0308\u0304"}, {0x01DF, "a\u0308\u0304"},
    {0x01E0, "a\u0307\u0304"}, {0x01E1, "a\u0307\u0304"}, {0x01E2, "\u00E6\u0304"}, {0x01E3, "\u00E6\u0304"},
    {0x01E4, "\u01E5"}, {0x01E6, "g\u030C"}, {0x01E7, "g\u030C"}, {0x01E8, "k\u030C"}, {0x01E9, "k\u030C"},
    {0x01EA, "o\u0328"}, {0x01EB, "o\u0328"}, {0x01EC, "o\u0328\u0304"}, {0x01ED, "o\u0328\u0304"},
    {0x01EE, "\u0292\u030C"}, {0x01EF, "\u0292\u030C"}, {0x01F0, "j\u030C"}, {0x01F1, "\u01F3"},
    {0x01F2, "\u01F3"}, {0x01F4, "g\u0301"}, {0x01F5, "g\u0301"}, {0x01F6, "\u0195"}, {0x01F7, "\u01BF"},
    {0x01F8, "n\u0300"}, {0x01F9, "n\u0300"}, {0x01FA, "a\u030A\u0301"}, {0x01FB, "a\u030A\u0301"},
    {0x01FC, "\u00E6\u0301"}, {0x01FD, "\u00E6\u0301"}, {0x01FE, "\u00F8\u0301"}, {0x01FF, "\u00F8\u0301"},
    {0x0200, "a\u030F"}, {0x0201, "a\u030F"}, {0x0202, "a\u0311"}, {0x0203, "a\u0311"}, {0x0204, "e\u030F"},
    {0x0205, "e\u030F"}, {0x0206, "e\u0311"}, {0x0207, "e\u0311"}, {0x0208, "i\u030F"}, {0x0209, "i\u030F"},
    {0x020A, "i\u0311"}, {0x020B, "i\u0311"}, {0x020C, "o\u030F"}, {0x020D, "o\u030F"}, {0x020E, "o\u0311"},
    {0x020F, "o\u0311"}, {0x0210, "r\u030F"}, {0x0211, "r\u030F"}, {0x0212, "r\u0311"}, {0x0213, "r\u0311"},
    {0x0214, "u\u030F"}, {0x0215, "u\u030F"}, {0x0216, "u\u0311"}, {0x0217, "u\u0311"}, {0x0218, "s\u0326"},
    {0x0219, "s\u0326"}, {0x021A, "t\u0326"}, {0x021B, "t\u0326"}, {0x021C, "\u021D"}, {0x021E, "h\u030C"},
    {0x021F, "h\u030C"}, {0x0220, "\u019E"}, {0x0222, "\u0223"}, {0x0224, "\u0225"}, {0x0226, "a\u0307"},
    {0x0227, "a\u0307"}, {0x0228, "e\u0327"}, {0x0229, "e\u0327"}, {0x022A, "o\u0308\u0304"},
    {0x022B, "o\u0308\u0304"}, {0x022C, "o\u0303\u0304"}, {0x022D, "o\u0303\u0304"}, {0x022E, "o\u0307"},
    {0x022F, "o\u0307"}, {0x0230, "o\u0307\u0304"}, {0x0231, "o\u0307\u0304"}, {0x0232, "y\u0304"},
    {0x0233, "y\u0304"}, {0x023A, "\u2C65"}, {0x023B, "\u023C"}, {0x023D, "\u019A"}, {0x023E, "\u2C66"},
    {0x0241, "\u0242"}, {0x0243, "\u0180"}, {0x0244, "\u0289"}, {0x0245, "\u028C"}, {0x0246, "\u0247"},
    {0x0248, "\u0249"}, {0x024A, "\u024B"}, {0x024C, "\u024D"}, {0x024E, "\u024F"}, {0x1E00, "a\u0325"},
    {0x1E01, "a\u0325"}, {0x1E02, "b\u0307"}, {0x1E03, "b\u0307"}, {0x1E04, "b\u0323"}, {0x1E05, "b\u0323"},
    {0x1E06, "b\u0331"}, {0x1E07, "b\u0331"}, {0x1E08, "c\u0327\u0301"}, {0x1E09, "c\u0327\u0301"},
    {0x1E0A, "d\u0307"}, {0x1E0B, "d\u0307"}, {0x1E0C, "d\u0323"}, {0x1E0D, "d\u0323"}, {0x1E0E, "d\u0331"},
    {0x1E0F, "d\u0331"}, {0x1E10, "d\u0327"}, {0x1E11, "d\u0327"}, {0x1E12, "d\u032D"}, {0x1E13, "d\u032D"},
    {0x1E14, "e\u0304\u0300"}, {0x1E15, "e\u0304\u0300"}, {0x1E16, "e\u0304\u0301"},
    {0x1E17, "e\u0304\u0301"}, {0x1E18, "e\u032D"}, {0x1E19, "e\u032D"}, {0x1E1A, "e\u0330"},
    {0x1E1B, "e\u0330"}, {0x1E1C, "e\u0327\u0306"}, {0x1E1D, "e\u0327\u0306"}, {0x1E1E, "f\u0307"},
    {0x1E1F, "f\u0307"}, {0x1E20, "g\u0304"}, {0x1E21, "g\u0304"}, {0x1E22, "h\u0307"}, {0x1E23, "h\u0307"},
    {0x1E24, "h\u0323"}, {0x1E25, "h\u0323"}, {0x1E26, "h\u0308"}, {0x1E27, "h\u0308"}, {0x1E28, "h\u0327"},
    {0x1E29, "h\u0327"}, {0x1E2A, "h\u032E"}, {0x1E2B, "h\u032E"}, {0x1E2C, "i\u0330"}, {0x1E2D, "i\u0330"},
    {0x1E2E, "i\u0308\u0301"}, {0x1E2F, "i\u0308\u0301"}, {0x1E30, "k\u0301"}, {0x1E31, "k\u0301"},
    {0x1E32, "k\u0323"}, {0x1E33, "k\u0323"}, {0x1E34, "k\u0331"}, {0x1E35, "k\u0331"}, {0x1E36, "l\u0323"},
    {0x1E37, "l\u0323"}, {0x1E38, "l\u0323\u0304"}, {0x1E39, "l\u0323\u0304"}, {0x1E3A, "l\u0331"},
    {0x1E3B, "l\u0331"}, {0x1E3C, "l\u032D"}, {0x1E3D, "l\u032D"}, {0x1E3E, "m\u0301"}, {0x1E3F, "m\u0301"},
    {0x1E40, "m\u0307"}, {0x1E41, "m\u0307"}, {0x1E42, "m\u0323"}, {0x1E43, "m\u0323"}, {0x1E44, "n\u0307"},
    {0x1E45, "n\u0307"}, {0x1E46, "n\u0323"}, {0x1E47, "n\u0323"}, {0x1E48, "n\u0331"}, {0x1E49, "n\u0331"},
    {0x1E4A, "n\u032D"}, {0x1E4B, "n\u032D"}, {0x1E4C, "o\u0303\u0301"}, {0x1E4D, "o\u0303\u0301"},
    {0x1E4E, "o\u0303\u0308"}, {0x1E4F, "o\u0303\u0308"}, {0x1E50, "o\u0304\u0300"},
    {0x1E51, "o\u0304\u0300"}, {0x1E52, "o\u0304\u0301"}, {0x1E53, "o\u0304\u0301"}, {0x1E54, "p\u0301"},
    {0x1E55, "p\u0301"}, {0x1E56, "p\u0307"}, {0x1E57, "p\u0307"}, {0x1E58, "r\u0307"}, {0x1E59, "r\u0307"},
    {0x1E5A, "r\u0323"}, {0x1E5B, "r\u0323"}, {0x1E5C, "r\u0323\u0304"}, {0x1E5D, "r\u0323\u0304"},
    {0x1E5E, "r\u0331"}, {0x1E5F, "r\u0331"}, {0x1E60, "s\u0307"}, {0x1E61, "s\u0307"}, {0x1E62, "s\u0323"},
    {0x1E63, "s\u0323"}, {0x1E64, "s\u0301\u0307"}, {0x1E65, "s\u0301\u0307"}, {0x1E66, "s\u030C\u0307"},
    {0x1E67, "s\u030C\u0307"}, {0x1E68, "s\u0323\u0307"}, {0x1E69, "s\u0323\u0307"}, {0x1E6A, "t\u0307"},
    {0x1E6B, "t\u0307"}, {0x1E6C, "t\u0323"}, {0x1E6D, "t\u0323"}, {0x1E6E, "t\u0331"}, {0x1E6F, "t\u0331"},
    {0x1E70, "t\u032D"}, {0x1E71, "t\u032D"}, {0x1E72, "u\u0324"}, {0x1E73, "u\u0324"}, {0x1E74, "u\u0330"},
    {0x1E75, "u\u0330"}, {0x1E76, "u\u032D"}, {0x1E77, "u\u032D"}, {0x1E78, "u\u0303\u0301"},
    {0x1E79, "u\u0303\u0301"}, {0x1E7A, "u\u0304\u0308"}, {0x1E7B, "u\u0304\u0308"}, {0x1E7C, "v\u0303"},
    {0x1E7D, "v\u0303"}, {0x1E7E, "v\u0323"}, {0x1E7F, "v\u0323"}, {0x1E80, "w\u0300"}, {0x1E81, "w\u0300"},
    {0x1E82, "w\u0301"}, {0x1E83, "w\u0301"}, {0x1E84, "w\u0308"}, {0x1E85, "w\u0308"}, {0x1E86, "w\u0307"},
    {0x1E87, "w\u0307"}, {0x1E88, "w\u0323"}, {0x1E89, "w\u0323"}, {0x1E8A, "x\u0307"}, {0x1E8B, "x\u0307"},
    {0x1E8C, "x\u0308"}, {0x1E8D, "x\u0308"}, {0x1E8E, "y\u0307"}, {0x1E8F, "y\u0307"}, {0x1E90, "z\u0302"},
    {0x1E91, "z\u0302"}, {0x1E92, "z\u0323"}, {0x1E93, "z\u0323"}, {0x1E94, "z\u0331"}, {0x1E95, "z\u0331"},
    {0x1E96, "h\u0331"}, {0x1E97, "t\u0308"}, {0x1E98, "w\u030A"}, {0x1E99, "y\u030A"}, {0x1E9A, "a\u02BE"},
    {0x1E9B, "s\u0307"}, {0x1E9E, "ss"}, {0x1EA0, "a\u0323"}, {0x1EA1, "a\u0323"}, {0x1EA2, "a\u0309"},
    {0x1EA3, "a\u0309"}, {0x1EA4, "a\u0302\u0301"}, {0x1EA5, "a\u0302\u0301"}, {0x1EA6, "a\u0302\u0300"},
    {0x1EA7, "a\u0302\u0300"}, {0x1EA8, "a\u0302\u0309"}, {0x1EA9, "a\u0302\u0309"},
    {0x1EAA, "a\u0302\u0303"}, {0x1EAB, "a\u0302\u0303"}, {0x1EAC, "a\u0323\u0302"},
    {0x1EAD, "a\u0323\u0302"}, {0x1EAE, "a\u0306\u0301"}, {0x1EAF, "a\u0306\u0301"},
    {0x1EB0, "a\u0306\u0300"}, {0x1EB1, "a\u0306\u0300"}, {0x1EB2, "a\u0306\u0309"},
    {0x1EB3, "a\u0306\u0309"}, {0x1EB4, "a\u0306\u0303"}, {0x1EB5, "a\u0306\u0303"},
    {0x1EB6, "a\u0323\u0306"}, {0x1EB7, "a\u0323\u0306"}, {0x1EB8, "e\u0323"}, {0x1EB9, "e\u0323"},
    {0x1EBA, "e\u0309"}, {0x1EBB, "e\u0309"}, {0x1EBC, "e\u0303"}, {0x1EBD, "e\u0303"},
    {0x1EBE, "e\u0302\u0301"}, {0x1EBF, "e\u0302\u0301"}, {0x1EC0, "e\u0302\u0300"},
    {0x1EC1, "e\u0302\u0300"}, {0x1EC2, "e\u0302\u0309"}, {0x1EC3, "e\u0302\u0309"},
    {0x1EC4, "e\u0302\u0303"}, {0x1EC5, "e\u0302\u0303"}, {0x1EC6, "e\u0323\u0302"},
    {0x1EC7, "e\u0323\u0302"}, {0x1EC8, "i\u0309"}, {0x1EC9, "i\u0309"}, {0x1ECA, "i\u0323"},
    {0x1ECB, "i\u0323"}, {0x1ECC, "o\u0323"}, {0x1ECD, "o\u0323"}, {0x1ECE, "o\u0309"}, {0x1ECF, "o\u0309"},
    {0x1ED0, "o\u0302\u0301"}, {0x1ED1, "o\u0302\u0301"}, {0x1ED2, "o\u0302\u0300"},
    {0x1ED3, "o\u0302\u0300"}, {0x1ED4, "o\u0302\u0309"}, {0x1ED5, "o\u0302\u0309"},
    {0x1ED6, "o\u0302\u0303"}, {0x1ED7, "o\u0302\u0303"}, {0x1ED8, "o\u0323\u0302"},
    {0x1ED9, "o\u0323\u0302"}, {0x1EDA, "o\u031B\u0301"}, {0x1EDB, "o\u031B\u0301"},
    {0x1EDC, "o\u031B\u0300"}, {0x1EDD, "o\u031B\u0300"}, {0x1EDE, "o\u031B\u0309"},
    {0x1EDF, "o\u031B\u0309"}, {0x1EE0, "o\u031B\u0303"}, {0x1EE1, "o\u031B\u0303"},
    {0x1EE2, "o\u031B\u0323"}, {0x1EE3, "o\u031B\u0323"}, {0x1EE4, "u\u0323"}, {0x1EE5, "u\u0323"},
    {0x1EE6, "u\u0309"}, {0x1EE7, "u\u0309"}, {0x1EE8, "u\u031B\u0301"}, {0x1EE9, "u\u031B\u0301"},
    {0x1EEA, "u\u031B\u0300"}, {0x1EEB, "u\u031B\u0300"}, {0x1EEC, "u\u031B\u0309"},
    {0x1EED, "u\u031B\u0309"}, {0x1EEE, "u\u031B\u0303"}, {0x1EEF, "u\u031B\u0303"},
    {0x1EF0, "u\u031B\u0323"}, {0x1EF1, "u\u031B\u0323"}, {0x1EF2, "y\u0300"}, {0x1EF3, "y\u0300"},
    {0x1EF4, "y\u0323"}, {0x1EF5, "y\u0323"}, {0x1EF6, "y\u0309"}, {0x1EF7, "y\u0309"}, {0x1EF8, "y\u0303"},
    {0x1EF9, "y\u0303"}, {0x1EFA, "\u1EFB"}, {0x1EFC, "\u1EFD"}, {0x1EFE, "\u1EFF"},
};

// The canonical combining classes of the combining diacritical marks (U+0300 to U+036F) other
// than 230 ("above"), as ranges of equal class.
struct MarkClassRange {
    // Both ends belong to the range; a single mark has the same value in first and last.
    char32_t first;
    char32_t last;
    // The sort rank of the marks in the range: lower ranks come first after the letter. Rank 0
    // means the character is not moved and also stops other marks from moving past it.
    int combiningClass;
};
// The ranges must not overlap, since the first one that matches wins. A mark left out here is
// taken as 230, which is why U+034F needs its entry with class 0: without it, it would be sorted
// among the marks around it.
constexpr MarkClassRange kMarkClasses[] = {
    {0x0315, 0x0315, 232}, {0x0316, 0x0319, 220}, {0x031A, 0x031A, 232}, {0x031B, 0x031B, 216},
    {0x031C, 0x0320, 220}, {0x0321, 0x0322, 202}, {0x0323, 0x0326, 220}, {0x0327, 0x0328, 202},
    {0x0329, 0x0333, 220}, {0x0334, 0x0338, 1},   {0x0339, 0x033C, 220}, {0x0345, 0x0345, 240},
    {0x0347, 0x0349, 220}, {0x034D, 0x034E, 220}, {0x034F, 0x034F, 0},   {0x0353, 0x0356, 220},
    {0x0358, 0x0358, 232}, {0x0359, 0x035A, 220}, {0x035C, 0x035C, 233}, {0x035D, 0x035E, 234},
    {0x035F, 0x035F, 233}, {0x0360, 0x0361, 234}, {0x0362, 0x0362, 233},
};

// Once folded, an umlaut is its plain letter with this mark behind it, whether the name held one
// precomposed character or two.
constexpr char32_t kCombiningDiaeresis = 0x0308;

// Gives the rank by which marks are sorted, or 0 for a character that stays where it is. U+0323
// lies in the range 0x0323 to 0x0326 and gets 220, U+0301 lies in no range and gets 230, and the
// letter a gets 0.
int combiningClass(char32_t c)
{
    // Letters have to leave here, or they would fall through to the 230 at the end and be sorted
    // like marks. Marks from other blocks count as 0 too and keep their place.
    if (c < 0x0300 || c > 0x036F)
        return 0;
    for (const MarkClassRange& range : kMarkClasses) {
        if (c >= range.first && c <= range.last)
            return range.combiningClass;
    }
    // A mark of this block that no range names has the class "above".
    return 230;
}

// Wider than the usual test for white space: the zero width space U+200B and the byte order mark
// U+FEFF count as well, so an invisible character at either end of a name does not make it a
// different name.
bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// Appends the case-folded, decomposed form of `c`.
void appendFolded(std::vector<char32_t>& out, char32_t c)
{
    // The table starts at U+00C0, so the ASCII capitals are handled here by their fixed distance
    // of 32: E is 0x45 and becomes 0x65, which is e.
    if (c >= 'A' && c <= 'Z') {
        out.push_back(c + ('a' - 'A'));
        return;
    }
    // Nothing below U+00C0 is in the table, so the search can be skipped. What is left to do is to
    // turn blanks such as the tab or the no-break space U+00A0 into a plain space.
    if (c < 0xC0) {
        out.push_back(isBlank(c) ? U' ' : c);
        return;
    }
    // The binary search depends on the table being in ascending order of the letter; an entry
    // added out of order could hide itself or others. The result is the first entry not below c,
    // which need not be c: U+00D7 has no entry and lands on the one for U+00D8.
    const auto found = std::lower_bound(std::begin(kLatinLetters), std::end(kLatinLetters), c,
                                        [](const FoldedLetter& entry, char32_t letter) { return entry.letter < letter; });
    // The test against the end comes first, because a letter above the last entry leaves nothing
    // to look at.
    if (found != std::end(kLatinLetters) && found->letter == c) {
        // The replacement is stored as UTF-8 and decoded into one code point after another, with
        // decode moving pos on. U+1EA4 thus adds a, U+0302 and U+0301. The entries are fully
        // folded already, so the result is not looked up again.
        const std::string_view folded = found->folded;
        std::size_t pos = 0;
        while (pos < folded.size())
            out.push_back(utf8::decode(folded, pos));
        return;
    }
    // In these ranges a capital and its small letter lie a fixed distance apart: U+0391 becomes
    // U+03B1 and U+042F becomes U+044F, 0x20 further on, while U+0401 becomes U+0451, 0x50 further
    // on. U+03A2 is left out because no letter is assigned there. The shift changes the case and
    // decomposes nothing.
    if ((c >= 0x0391 && c <= 0x03AB && c != 0x03A2) || (c >= 0x0410 && c <= 0x042F))
        c += 0x20;   // Greek and Cyrillic capitals
    else if (c >= 0x0400 && c <= 0x040F)
        c += 0x50;
    // Everything not matched above arrives here unchanged, including combining marks that the name
    // held on their own and the replacement character. The wide blanks, such as U+2003 or U+3000,
    // become plain spaces here.
    out.push_back(isBlank(c) ? U' ' : c);
}

} // namespace

// For " EMPFÄNGER " the folding gives a space, e, m, p, f, a, U+0308, n, g, e, r and a space. The
// trimming drops both spaces, and a with U+0308 becomes ae, so the key is "empfaenger". The
// spelling "Empfaenger" has no mark to replace and reaches the same key through its lower case
// alone.
std::string fieldNameKey(std::string_view name)
{
    std::vector<char32_t> letters;
    // A code point takes at least one byte, so the byte count covers the decoded name, and the
    // spare places cover a few decomposed letters. This saves reallocations but sets no limit; the
    // vector grows if folding adds more.
    letters.reserve(name.size() + 4);
    std::size_t pos = 0;
    // decode takes pos by reference, and the loop ends only because it moves pos forward, on
    // malformed bytes as well.
    while (pos < name.size()) {
        const char32_t c = utf8::decode(name, pos);
        // A malformed sequence does not reject the name. It takes part in the comparison as
        // U+FFFD, so two names that differ only in which malformed byte they hold at the same
        // place can get equal keys.
        appendFolded(letters, c == utf8::kInvalid ? utf8::kReplacementCharacter : c);
    }
    // The marks after a letter in canonical order.
    for (std::size_t i = 0; i < letters.size();) {
        // A character of class 0 stays put and separates the runs, so a mark is never moved from
        // one letter to another.
        if (combiningClass(letters[i]) == 0) {
            ++i;
            continue;
        }
        // The run of marks goes from i up to but not including end. The letter they belong to
        // stands before i and is not sorted.
        std::size_t end = i;
        while (end < letters.size() && combiningClass(letters[end]) != 0)
            ++end;
        // Sorting makes different spellings meet: U+00E2 followed by U+0323 arrives as a, U+0302,
        // U+0323 and becomes a, U+0323, U+0302, which is what the table gives for U+1EAD. The sort
        // must be stable, because the order of marks of the same class carries meaning: U+0308
        // before U+0301 is not the same as the reverse.
        std::stable_sort(letters.begin() + static_cast<std::ptrdiff_t>(i), letters.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
        // The character at i was a mark, so end is at least one further on and the loop advances.
        i = end;
    }
    // Comparing with the plain space is enough for trimming, since the folding has turned each
    // kind of blank into it.
    const auto first = std::find_if(letters.begin(), letters.end(), [](char32_t c) { return c != U' '; });
    // base() turns the reverse iterator into a forward one just behind the last character that is
    // not a space. If there is no such character, it is the beginning of the vector.
    const auto last = std::find_if(letters.rbegin(), letters.rend(), [](char32_t c) { return c != U' '; }).base();
    std::string key;
    key.reserve(name.size() + 4);
    // The test has to be "less than": for a name made of blanks alone, first is the end of the
    // vector and last its beginning, and a test for "not equal" would run out of bounds. Such a
    // name, like an empty one, gets an empty key.
    for (auto it = first; it < last; ++it) {
        // The mark must follow the letter directly. U+01D5 is u, U+0308, U+0304 and becomes ue
        // with the macron behind it, but in a, U+0323, U+0308 the dot below sorts first and the
        // letter is not spelled out. The e of ë is not among the three letters, so it keeps its
        // mark.
        const char32_t c = *it;
        // ä, ö and ü spelled out.
        if ((c == 'a' || c == 'o' || c == 'u') && it + 1 < last && *(it + 1) == kCombiningDiaeresis) {
            // The letter is one of three ASCII letters here, so a single byte holds it. "Größe"
            // becomes "groesse" this way, with the ss coming from the table.
            key += static_cast<char>(c);
            key += 'e';
            // Skips the diaeresis, which the added e stands for; the loop's own step then moves on
            // to what follows it.
            ++it;
            continue;
        }
        // Other marks stay in the key, so é is written as e and U+0301 and remains different from
        // a plain e.
        utf8::append(key, c);
    }
    return key;
}
