#pragma once
// The image library's texts: file-dialog filters and the reasons a picture could not be read or
// written.

namespace ImageFileTexts {

// File-dialog filters in the Windows form "Description|patterns|Description|patterns"; patterns are
// separated by ";". The save filter lists exactly the formats of the save table, in its order.
inline constexpr const char* kOpenFilter =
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
    "Alle Dateien (*.*)|*.*";

inline constexpr const char* kSaveFilter =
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
    "Portable Network Graphics (*.png)|*.png";

inline constexpr const char* kUnknownFormat = "Das Dateiformat wird nicht unterstützt.";
inline constexpr const char* kTruncated = "Die Datei ist unvollständig.";
inline constexpr const char* kDamaged = "Die Datei ist beschädigt.";
inline constexpr const char* kUnsupported = "Diese Variante des Dateiformats wird nicht unterstützt.";
inline constexpr const char* kTooLarge = "Das Bild ist zu groß.";
inline constexpr const char* kOutOfMemory = "Nicht genügend Arbeitsspeicher für das Bild.";
inline constexpr const char* kEmptyImage = "Es ist kein Bild vorhanden.";
inline constexpr const char* kUnknownSaveFormat = "Unbekanntes Speicherformat.";
inline constexpr const char* kWriteFailed = "Die Datei konnte nicht geschrieben werden.";
inline constexpr const char* kFileNotReadable = "Die Datei konnte nicht geöffnet werden.";
inline constexpr const char* kNotAFile =
    "Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket.";
inline constexpr const char* kFileNotWritable = "Die Datei konnte nicht angelegt werden.";

} // namespace ImageFileTexts
