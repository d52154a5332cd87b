#!/bin/sh
# Makes the stand-in's video: a short test pattern with a tone, as an HLS stream in three variants under
# one master playlist and as one plain MP4, with one still of the pattern. Every title and episode of the
# stand-in plays these files.
# Usage: make-media.sh OUTPUT_DIR SECONDS
set -eu
out="$1"
seconds="$2"
rm -rf "$out"
mkdir -p "$out/hls"
source="-f lavfi -i testsrc2=size=1280x720:rate=24:duration=$seconds -f lavfi -i sine=frequency=440:beep_factor=4:duration=$seconds"
# Key frames every 3 s, so that each segment starts with one and lasts exactly 3 s.
video="-c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 72 -keyint_min 72 -sc_threshold 0"
audio="-c:a aac -b:a 96k -ac 2"

# shellcheck disable=SC2086
ffmpeg -hide_banner -loglevel error -threads 3 -y $source \
    -filter_complex "[0:v]split=3[a][b][c];[a]scale=640:360[v0];[b]scale=854:480[v1];[c]null[v2]" \
    -map "[v0]" -map 1:a -map "[v1]" -map 1:a -map "[v2]" -map 1:a \
    $video $audio \
    -b:v:0 600k -maxrate:v:0 700k -bufsize:v:0 1200k \
    -b:v:1 1000k -maxrate:v:1 1200k -bufsize:v:1 2000k \
    -b:v:2 2200k -maxrate:v:2 2600k -bufsize:v:2 4400k \
    -f hls -hls_time 3 -hls_playlist_type vod -hls_flags independent_segments \
    -var_stream_map "v:0,a:0,name:360p v:1,a:1,name:480p v:2,a:2,name:720p" \
    -master_pl_name master.m3u8 \
    -hls_segment_filename "$out/hls/%v/segment-%03d.ts" \
    "$out/hls/%v/index.m3u8"

# shellcheck disable=SC2086
ffmpeg -hide_banner -loglevel error -threads 3 -y $source -map 0:v -map 1:a $video -b:v 1500k $audio \
    -movflags +faststart "$out/video.mp4"

# One picture of the pattern as it stands 12 s in, straight from the source: the flows compare what the
# player draws at that moment with it.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc2=size=1280x720:rate=24:duration=$seconds" \
    -vf "select=eq(n\\,288)" -frames:v 1 "$out/still-12s.png"

# The offline package: fragmented MP4 with an initialization section per rendition, the audio as a
# rendition of its own, and every segment encrypted with AES-128 under one key. The encoder cannot encrypt
# fragmented MP4 itself, so the segments are encrypted afterwards and the key tag added to each playlist.
# A second, four times longer package lets the benchmark compare memory across episode sizes.
make_package() {
    dir="$1"
    length="$2"
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    ffmpeg -hide_banner -loglevel error -threads 3 -y \
        -f lavfi -i "testsrc2=size=854x480:rate=24:duration=$length" \
        -f lavfi -i "sine=frequency=660:beep_factor=2:duration=$length" \
        -map 0:v -map 1:a -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 48 -keyint_min 48 -sc_threshold 0 \
        -b:v 900k $audio -f hls -hls_time 2 -hls_playlist_type vod -hls_segment_type fmp4 \
        -hls_fmp4_init_filename init.mp4 \
        -var_stream_map "v:0,agroup:aud,name:video a:0,agroup:aud,name:audio" \
        -master_pl_name generated-master.m3u8 \
        -hls_segment_filename "$dir/%v/segment-%03d.m4s" "$dir/%v/index.m3u8"
    key=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    iv=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    printf '%s' "$key" | xxd -r -p > "$dir/key.bin"
    for rendition in video audio; do
        for segment in "$dir/$rendition"/segment-*.m4s; do
            openssl enc -aes-128-cbc -K "$key" -iv "$iv" -in "$segment" -out "$segment.enc"
            mv "$segment.enc" "$segment"
        done
        sed -i "s|^#EXT-X-MAP:.*|&\n#EXT-X-KEY:METHOD=AES-128,URI=\"../key.bin\",IV=0x$iv|" "$dir/$rendition/index.m3u8"
    done
    rm -f "$dir/generated-master.m3u8"
    cat > "$dir/master.m3u8" <<PLAYLIST
#EXTM3U
#EXT-X-VERSION:7
#EXT-X-INDEPENDENT-SEGMENTS
#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="aud",NAME="Japanese",LANGUAGE="ja",DEFAULT=YES,AUTOSELECT=YES,URI="audio/index.m3u8"
#EXT-X-STREAM-INF:BANDWIDTH=1100000,RESOLUTION=854x480,CODECS="avc1.42c01e,mp4a.40.2",AUDIO="aud"
video/index.m3u8
PLAYLIST
}
make_package "$out/offline" "$seconds"
make_package "$out/offline-long" "$((seconds * 4))"
