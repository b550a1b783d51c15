#!/usr/bin/env bash
# Renders the application icon's PNGs and the Windows .ico from the SVG drawings.
# Not part of the build: the rendered files are kept in the repository, and the build only reads them.
# Run it after editing tovrin.svg or tovrin-small.svg. Needs rsvg-convert (Debian: librsvg2-bin) and
# icotool (Debian: icoutils).
set -euo pipefail

cd "$(dirname "$0")"

for tool in rsvg-convert icotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "render-icons.sh: $tool is missing (apt-get install librsvg2-bin icoutils)" >&2
    exit 1
  fi
done

small_sizes=(16 20 24)
large_sizes=(32 40 48 64 128 256 512)

mkdir -p icons
for size in "${small_sizes[@]}"; do
  rsvg-convert --width="$size" --height="$size" --format=png --output="icons/tovrin-$size.png" tovrin-small.svg
done
for size in "${large_sizes[@]}"; do
  rsvg-convert --width="$size" --height="$size" --format=png --output="icons/tovrin-$size.png" tovrin.svg
done

# An .ico holds images up to 256 px; the 256 px one is stored PNG-compressed, the others as bitmaps.
icotool --create --output=tovrin.ico \
  icons/tovrin-{16,20,24,32,40,48,64,128}.png --raw=icons/tovrin-256.png

echo "Rendered icons/tovrin-{16,20,24,32,40,48,64,128,256,512}.png and tovrin.ico"
