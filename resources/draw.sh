#!/usr/bin/env bash
# Redraws the PNG pictures from their SVG sources. Not part of the build: the
# PNGs are committed. Needs rsvg-convert (librsvg2-bin), ImageMagick's convert
# (imagemagick) and the DejaVu fonts (fonts-dejavu-core, fonts-dejavu-extra).
set -euo pipefail
cd "$(dirname "$0")"

# Metadata stripped so that a redraw changes nothing when the drawing does not.
render() { # source.svg size output.png
    local source=$1 size=$2 output=$3
    rsvg-convert -w "$size" -h "$size" "$source" | convert png:- -strip "PNG32:$output"
}

for size in 16 32 48; do
    render mainicon.svg "$size" "mainicon$size.png"
done
# The logo is a true-colour picture with no transparency.
rsvg-convert -w 65 -h 44 logo.svg | convert png:- -strip -background white -alpha remove \
    -alpha off PNG24:logo.png
render copier.svg 16 copier.png
