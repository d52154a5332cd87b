#!/bin/sh
# Makes the stand-in's video: a short test pattern with a tone, as an HLS stream in three variants under
# one master playlist and as one plain MP4. Every title and episode of the stand-in plays these files.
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
