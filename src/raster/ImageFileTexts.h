/*
 * Supplies the German strings that the image library shows to the user, all as compile-time
 * constants built with FW_TEXT. The two filters are returned by imageOpenFilter and
 * imageSaveFilter, and each message belongs to one CodecStatus in imageErrorText. The save filter
 * is tied to kSaveFormats by position, so the two have to change together.
 */
#pragma once
// The image library's texts: file-dialog filters and the reasons a picture could not be read or
// written.

#include "text/UiText.h"

namespace ImageFileTexts {

// File-dialog filters in the Windows form "Description|patterns|Description|patterns"; patterns are
// separated by ";". The save filter lists exactly the formats of the save table, in its order.
inline constexpr UiText kOpenFilter = FW_TEXT("ImageFileTexts",
    "Alle Bilddateien|*.bmp;*.dib;*.rle;*.gif;*.iff;*.lbm;*.jpg;*.jpeg;*.jif;*.jfif;*.pcx;*.tga;*.tif;*.tiff;"
    "*.png;*.pnm;*.pbm;*.pgm;*.ppm|"
    "Windows-Bitmap (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|"
    "CompuServe GIF (*.gif)|*.gif|"
    "Amiga IFF/ILBM (*.iff;*.lbm)|*.iff;*.lbm|"
    "JPEG (*.jpg;*.jpeg;*.jif;*.jfif)|*.jpg;*.jpeg;*.jif;*.jfif|"
    "ZSoft Paintbrush (*.pcx)|*.pcx|"
    "Truevision Targa (*.tga)|*.tga|"
    "TIFF (*.tif;*.tiff)|*.tif;*.tiff|"
    "Portable Network Graphics (*.png)|*.png|"
    "Portable Anymap (*.pnm;*.pbm;*.pgm;*.ppm)|*.pnm;*.pbm;*.pgm;*.ppm|"
    "Alle Dateien (*.*)|*.*");

// The 1-based filter index counts these pairs: the third, GIF, gives index 3 and so the entry with
// format number 5. A pair inserted here alone would shift the later ones onto the wrong format.
inline constexpr UiText kSaveFilter = FW_TEXT("ImageFileTexts",
    "Windows-Bitmap (*.bmp)|*.bmp|"
    "Windows-DIB (*.dib)|*.dib|"
    "CompuServe GIF (*.gif)|*.gif|"
    "Amiga IFF (*.iff)|*.iff|"
    "JPEG-JFIF (*.jif)|*.jif|"
    "JPEG (*.jpg)|*.jpg|"
    "Deluxe Paint LBM (*.lbm)|*.lbm|"
    "ZSoft Paintbrush (*.pcx)|*.pcx|"
    "Windows-Bitmap RLE-komprimiert (*.rle)|*.rle|"
    "Truevision Targa (*.tga)|*.tga|"
    "TIFF (*.tif)|*.tif|"
    "Portable Network Graphics (*.png)|*.png");

// Given when neither content nor extension names a format and the TGA header test fails too.
inline constexpr UiText kUnknownFormat = FW_TEXT("ImageFileTexts", "Das Dateiformat wird nicht unterstützt.");
// Also the answer for a file of zero bytes.
inline constexpr UiText kTruncated = FW_TEXT("ImageFileTexts", "Die Datei ist unvollständig.");
inline constexpr UiText kDamaged = FW_TEXT("ImageFileTexts", "Die Datei ist beschädigt.");
// Covers saving as well: encodeImage gives it for depths other than 1, 4, 8 and 24 bits.
inline constexpr UiText kUnsupported = FW_TEXT("ImageFileTexts", "Diese Variante des Dateiformats wird nicht unterstützt.");
inline constexpr UiText kTooLarge = FW_TEXT("ImageFileTexts", "Das Bild ist zu groß.");
inline constexpr UiText kOutOfMemory = FW_TEXT("ImageFileTexts", "Nicht genügend Arbeitsspeicher für das Bild.");
inline constexpr UiText kEmptyImage = FW_TEXT("ImageFileTexts", "Es ist kein Bild vorhanden.");
inline constexpr UiText kUnknownSaveFormat = FW_TEXT("ImageFileTexts", "Unbekanntes Speicherformat.");
inline constexpr UiText kWriteFailed = FW_TEXT("ImageFileTexts", "Die Datei konnte nicht geschrieben werden.");
inline constexpr UiText kFileNotReadable = FW_TEXT("ImageFileTexts", "Die Datei konnte nicht geöffnet werden.");
inline constexpr UiText kNotAFile = FW_TEXT("ImageFileTexts",
    "Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket.");
// For a target that could not be created or replaced; kWriteFailed covers failures while the bytes
// go out.
inline constexpr UiText kFileNotWritable = FW_TEXT("ImageFileTexts", "Die Datei konnte nicht angelegt werden.");

} // namespace ImageFileTexts
