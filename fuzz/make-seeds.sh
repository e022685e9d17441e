#!/bin/sh
# Seed corpora for the fuzz targets, written into BUILD/corpus/{images,form,text,pdf}:
# the program's own writers (every save format and depth, form files), ImageMagick and netpbm for
# the variants the program does not write (PNG, PNM, RLE TGA, 16/32-bit and OS/2 bitmaps, TIFF
# compressions, progressive and grey JPEG), the example form, and fillable PDF forms: the real ones
# of ../shared/forms and the tests' fixtures, and small made ones (nested names, radio kids, a field
# tree that leads back into itself, a deep one).
# Usage: fuzz/make-seeds.sh [BUILD]   (default build/fuzz)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/fuzz}
images=$build/corpus/images
forms=$build/corpus/form
texts=$build/corpus/text
pdfs=$build/corpus/pdf
mkdir -p "$images" "$forms" "$texts" "$pdfs"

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

for f in "$here"/../../shared/forms/*.pdf "$here"/../tests/fixtures/*.pdf; do
    [ -f "$f" ] && cp "$f" "$pdfs/"
done
python3 - "$pdfs" <<'PY'
import sys
def pdf(objs):
    out, offsets = [b"%PDF-1.7\n"], []
    size = len(out[0])
    for i, body in enumerate(objs):
        offsets.append(size)
        b = b"%d 0 obj\n" % (i + 1) + body.encode() + b"\nendobj\n"
        out.append(b)
        size += len(b)
    out.append(b"xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1))
    out += [b"%010d 00000 n \n" % o for o in offsets]
    out.append(b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, size))
    return b"".join(out)
page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Rotate %d /Annots [%s] >>"
def form(fields, annots, kids, rotate=0):
    return ["<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [%s] /DA (/Helv 0 Tf 0 g) >> >>" % fields,
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", page % (rotate, annots)] + kids
seeds = {
    "nested": form("4 0 R", "6 0 R 7 0 R", [
        "<< /T (Kunde) /Kids [5 0 R] >>",
        "<< /T (Adresse) /Parent 4 0 R /Kids [6 0 R 7 0 R] /FT /Tx /DA (/Helv 9 Tf 0 g) /Q 1 >>",
        "<< /Type /Annot /Subtype /Widget /T (Ort) /Parent 5 0 R /Rect [10 10 200 30] /P 3 0 R /Ff 4096 >>",
        "<< /Type /Annot /Subtype /Widget /T (PLZ) /Parent 5 0 R /Rect [10 40 110 60] /Ff 16777216 /MaxLen 5 >>"]),
    "radio": form("4 0 R 7 0 R", "5 0 R 6 0 R 7 0 R", [
        "<< /T (Zahlart) /FT /Btn /Ff 49152 /V /bar /Kids [5 0 R 6 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /Parent 4 0 R /Rect [10 10 24 24] /AS /bar /AP << /N << /bar 8 0 R /Off 8 0 R >> >> >>",
        "<< /Type /Annot /Subtype /Widget /Parent 4 0 R /Rect [30 10 44 24] /AS /Off /AP << /N << /karte 8 0 R /Off 8 0 R >> >> >>",
        "<< /Type /Annot /Subtype /Widget /T (Ja) /FT /Btn /Rect [50 10 64 24] /AP << /N << /Yes 8 0 R /Off 8 0 R >> >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 14 14] /Length 0 >>\nstream\n\nendstream"], 90),
    "choice": form("4 0 R", "4 0 R", [
        "<< /Type /Annot /Subtype /Widget /T (Land) /FT /Ch /Ff 131072 /Opt [(DE) [(ch) (Schweiz)]] /V (DE) /Rect [10 10 200 30] >>"], 270),
    "cycle": form("4 0 R", "5 0 R", [
        "<< /T (a) /Kids [5 0 R 4 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /Parent 4 0 R /Kids [4 0 R] /Rect [1 2 3 4] >>"]),
}
deep = ["<< /T (n%d) /Kids [%d 0 R] >>" % (i, i + 5) for i in range(70)]
deep.append("<< /Type /Annot /Subtype /Widget /T (d) /FT /Tx /Rect [10 10 90 30] >>")
seeds["deep"] = form("4 0 R", "%d 0 R" % (len(deep) + 3), deep)
for name, objs in seeds.items():
    open("%s/made-%s.pdf" % (sys.argv[1], name), "wb").write(pdf(objs))
PY

printf 'Stra\303\237e' > "$texts/utf8"
printf 'Stra\337e \200 \201' > "$texts/cp1252"
printf '\355\240\200\364\220\200\200\300\257' > "$texts/malformed"
ls "$images" | wc -l
