#!/bin/sh
# Seed corpora for the fuzz targets, written into BUILD/corpus/{images,form,text}:
# the program's own writers (every save format and depth, form files), ImageMagick and netpbm for
# the variants the program does not write (PNG, PNM, RLE TGA, 16/32-bit and OS/2 bitmaps, TIFF
# compressions, progressive and grey JPEG), and the example form.
# Usage: fuzz/make-seeds.sh [BUILD]   (default build/fuzz)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/fuzz}
images=$build/corpus/images
forms=$build/corpus/form
texts=$build/corpus/text
mkdir -p "$images" "$forms" "$texts"

"$build/bin/fuzz_seeds" "$images" "$forms"
cp "$here/../examples/Ueberweisung.frm" "$forms/"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 11x6 gradient:red-blue "$tmp/rgb.png"
convert -size 11x6 gradient:black-white -colorspace Gray "$tmp/grey.png"
if command -v convert >/dev/null; then
    c() { convert "$@" 2>/dev/null || true; }
    c "$tmp/rgb.png" "$images/im-rgb.png"
    c "$tmp/rgb.png" -alpha on -channel A -evaluate set 50% "$images/im-rgba.png"
    c "$tmp/grey.png" "$images/im-grey.png"
    c "$tmp/rgb.png" -colors 5 "$images/im-pal.png"
    c "$tmp/rgb.png" -depth 16 "$images/im-16.png"
    c "$tmp/rgb.png" -interlace PNG "$images/im-interlaced.png"
    c "$tmp/rgb.png" -compress none "$images/im-plain.ppm"
    c "$tmp/rgb.png" "$images/im-raw.ppm"
    c "$tmp/grey.png" -compress none "$images/im-plain.pgm"
    c "$tmp/grey.png" -depth 16 "$images/im-16.pgm"
    c "$tmp/grey.png" -threshold 50% -compress none "$images/im-plain.pbm"
    c "$tmp/grey.png" -threshold 50% "$images/im-raw.pbm"
    c "$tmp/rgb.png" -compress RLE "$images/im-rle.tga"
    c "$tmp/rgb.png" -colors 8 -type Palette -compress RLE "$images/im-pal-rle.tga"
    c "$tmp/grey.png" -type Grayscale "$images/im-grey.tga"
    c "$tmp/rgb.png" -alpha on -define bmp:format=bmp4 "$images/im-32.bmp"
    c "$tmp/rgb.png" -define bmp:subtype=RGB565 "$images/im-565.bmp"
    c "$tmp/rgb.png" -define bmp:subtype=ARGB1555 "$images/im-1555.bmp"
    c "$tmp/rgb.png" -colors 16 -type Palette "BMP2:$images/im-os2.bmp"
    c "$tmp/rgb.png" -colors 200 -type Palette -compress RLE "BMP3:$images/im-rle8.bmp"
    c "$tmp/rgb.png" -compress LZW "$images/im-lzw.tif"
    c "$tmp/rgb.png" -compress Zip "$images/im-zip.tif"
    c "$tmp/rgb.png" -compress JPEG "$images/im-jpeg.tif"
    c "$tmp/grey.png" -threshold 50% -compress Group4 "$images/im-g4.tif"
    c "$tmp/grey.png" -threshold 50% -compress Fax "$images/im-g3.tif"
    c "$tmp/rgb.png" -compress RLE "$images/im-packbits.tif"
    c "$tmp/rgb.png" -colors 6 -type Palette "$images/im-pal.tif"
    c "$tmp/rgb.png" -alpha on "$images/im-rgba.tif"
    c "$tmp/rgb.png" -define tiff:tile-geometry=16x16 "$images/im-tiled.tif"
    c "$tmp/rgb.png" -colorspace CMYK "$images/im-cmyk.tif"
    c "$tmp/rgb.png" -interlace Plane "$images/im-progressive.jpg"
    c "$tmp/grey.png" "$images/im-grey.jpg"
    c "$tmp/rgb.png" -colorspace CMYK "$images/im-cmyk.jpg"
    c "$tmp/rgb.png" -interlace GIF "$images/im-interlaced.gif"
    c "$tmp/grey.png" -threshold 50% "$images/im-bw.gif"
    c "$tmp/rgb.png" -colors 16 "$images/im-16.pcx"
    c "$tmp/rgb.png" "$images/im-24.pcx"
    c "$tmp/rgb.png" -colors 32 "$images/im-ilbm.iff"
fi
if command -v pnmtotiff >/dev/null; then
    pngtopnm "$tmp/rgb.png" > "$tmp/rgb.ppm"
    pnmtotiff "$tmp/rgb.ppm" > "$images/nb-rgb.tif" 2>/dev/null || true
    ppmtobmp "$tmp/rgb.ppm" > "$images/nb-rgb.bmp" 2>/dev/null || true
    ppmtopcx -8bit "$tmp/rgb.ppm" > "$images/nb-8.pcx" 2>/dev/null || true
    ppmtoilbm "$tmp/rgb.ppm" > "$images/nb.ilbm" 2>/dev/null || true
    ppmtoilbm -24force "$tmp/rgb.ppm" > "$images/nb-deep.ilbm" 2>/dev/null || true
    ppmtoilbm -compress 0 "$tmp/rgb.ppm" > "$images/nb-raw.ilbm" 2>/dev/null || true
fi
find "$images" -size 0 -delete

printf 'Stra\303\237e' > "$texts/utf8"
printf 'Stra\337e \200 \201' > "$texts/cp1252"
printf '\355\240\200\364\220\200\200\300\257' > "$texts/malformed"
ls "$images" | wc -l
