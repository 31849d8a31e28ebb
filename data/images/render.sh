#!/bin/sh
# Renders every picture of the interface from the SVG sources in src/.
# The PNGs are committed, so a build never needs this script; run it after
# changing a source. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"

render() { # source, width, height, output [, stylesheet]
    if [ $# -eq 5 ]; then
        rsvg-convert --width "$2" --height "$3" --stylesheet "$5" --output "$4" "$1"
    else
        rsvg-convert --width "$2" --height "$3" --output "$4" "$1"
    fi
}

# Toolbar and tab pictures: liste2 is the normal set, liste1 the same drawings
# lit, shown under the mouse and on the tabs.
mkdir -p liste1 liste2
for svg in src/toolbar/[0-9][0-9]-*.svg; do
    index=$(basename "$svg" | cut -c1-2)
    render "$svg" 20 20 "liste2/$index.png"
    render "$svg" 20 20 "liste1/$index.png" src/toolbar/lit.css
done

# Header speed buttons; the close button is lower, it sits on its pink panel.
mkdir -p boutons
for name in BI0 BDE1 BA00 BAD2; do
    render "src/boutons/$name.svg" 45 23 "boutons/$name.png"
done
render src/boutons/BB3.svg 45 20 boutons/BB3.png

# Application icon.
for size in 256 48 32 16; do
    render carrix.svg "$size" "$size" "carrix-$size.png"
done

# The help page carries its pictures inline, so that it needs no other file:
# refresh every <img data-src="..."> of it from the PNGs just rendered.
perl -MMIME::Base64 -0pi -e '
    sub png { my ($path) = @_; local $/; open my $f, "<", $path or die "$path: $!\n";
              binmode $f; return "data:image/png;base64," . encode_base64(<$f>, ""); }
    s{(<img data-src=")([^"]+)(" src=")[^"]*(")}{$1 . $2 . $3 . png($2) . $4}ge;
' ../CarrixC.html
