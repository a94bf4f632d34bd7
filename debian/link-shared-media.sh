#!/bin/sh
# Links the files the media sets share: a file of a scale folder (scale2/,
# scale3/ ...) that is byte for byte the top set's file of the same name
# becomes a relative link to it, so grovetide-data ships one copy of the
# levels, the sounds, the music and the demos instead of three. The game and
# the launcher follow links as they follow files.
#
#   debian/link-shared-media.sh MEDIA-FOLDER
set -eu
media="$1"
[ -d "$media" ] || exit 0   # an arch-only build installs no media
linked=0
for folder in "$media"/*/; do
    for file in "$folder"*; do
        [ -f "$file" ] && [ ! -L "$file" ] || continue
        name=${file##*/}
        shared="$media/$name"
        [ -f "$shared" ] && [ ! -L "$shared" ] || continue
        if cmp -s "$file" "$shared"; then
            ln -sf "../$name" "$file"
            linked=$((linked + 1))
        fi
    done
done
echo "link-shared-media: $linked files of the scale folders linked to the top set's copies"
