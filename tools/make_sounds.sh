#!/bin/sh
# Writes every clip of data/Sounds/clip_table.txt as data/PATH.ogg (mono,
# 22 050 Hz): spoken lines with espeak-ng's Mandarin voice, the effects with
# sox. Needs Debian's espeak-ng and sox (apt-get install espeak-ng sox);
# the game only reads the committed output. Run from the repository root:
#   sh tools/make_sounds.sh            # every clip
#   sh tools/make_sounds.sh PATH...    # only these rows (paths as in the table)
set -eu
table=data/Sounds/clip_table.txt
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install espeak-ng sox)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# out INPUT EFFECTS...: INPUT (a file, or -n for none) through EFFECTS into the target.
out() { input=$1; shift; sox -R "$input" -r 22050 -c 1 -C 3 "$target" "$@"; }
# gen NAME EFFECTS...: a made-up sound into $tmp/NAME.wav.
gen() { name=$1; shift; sox -R -n -r 22050 -c 1 "$tmp/$name.wav" "$@"; }

tone() {
  case "$1" in
    engine)   # a diesel idle loop: 2 s of firing pulses over a rumble
      gen a synth 2 square 36 gain -12
      gen b synth 2 brownnoise lowpass 250 gain -10
      sox -R -m "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
      out "$tmp/c.wav" lowpass 700 norm -3 ;;
    horn)     # an air horn: two detuned saws, 0.8 s
      gen a synth 0.8 sawtooth 311 gain -6
      gen b synth 0.8 sawtooth 370 gain -6
      sox -R -m "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
      out "$tmp/c.wav" lowpass 2500 fade 0.02 0.8 0.08 norm -2 ;;
    indicator) # one relay tick and its tock, 0.7 s a cycle
      gen a synth 0.012 square 1800 pad 0 0.338
      gen b synth 0.012 square 1200 pad 0 0.338
      sox -R "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
      out "$tmp/c.wav" gain -6 highpass 600 norm -6 ;;
    door_open) # a latch and a swing
      gen a synth 0.04 whitenoise lowpass 3000 pad 0 0.02
      gen b synth 0.45 brownnoise lowpass 900 fade q 0.05 0.45 0.3
      sox -R "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
      out "$tmp/c.wav" norm -4 ;;
    door_close) # a thud
      out -n synth 0.35 brownnoise lowpass 400 fade p 0.005 0.35 0.3 norm -2 ;;
    airbrake) # the release hiss
      out -n synth 0.9 whitenoise gain -6 highpass 2500 lowpass 8000 fade p 0.01 0.9 0.7 norm -4 ;;
    toll)     # two chimes
      gen a synth 0.3 sine 988 fade 0 0.3 0.25
      gen b synth 0.6 sine 1319 fade 0 0.6 0.5
      sox -R "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
      out "$tmp/c.wav" norm -4 ;;
    shutter)  # a camera shutter
      gen a synth 0.05 whitenoise bandpass 3000 1000 fade 0 0.05 0.04 pad 0 0.07
      sox -R "$tmp/a.wav" "$tmp/a.wav" "$tmp/c.wav"
      out "$tmp/c.wav" norm -4 ;;
    wiper)
      out -n synth 0.9 pinknoise bandpass 900 600 fade h 0.3 0.9 0.3 norm -8 ;;
    rain)     # a 3 s loop
      out -n synth 3 pinknoise highpass 400 lowpass 6000 norm -8 ;;
    click)    # a UI tap
      out -n synth 0.03 sine 1500 fade 0 0.03 0.025 pad 0 0.02 norm -6 ;;
    *) echo "make_sounds: no recipe \"$1\"" >&2; exit 1 ;;
  esac
}

grep -v '^#' "$table" | grep -v '^[[:space:]]*$' | while IFS=';' read -r path kind how; do
  if [ $# -gt 0 ]; then
    wanted=0
    for p in "$@"; do [ "$p" = "$path" ] && wanted=1; done
    [ $wanted = 1 ] || continue
  fi
  target="data/$path.ogg"
  mkdir -p "$(dirname "$target")"
  case "$how" in
    say:*) espeak-ng -v cmn -s 165 -w "$tmp/say.wav" "${how#say:}"
           out "$tmp/say.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse norm -2 ;;
    tone:*) tone "${how#tone:}" ;;
    *) echo "make_sounds: $path: cannot read \"$how\"" >&2; exit 1 ;;
  esac
  echo "$target ($kind)"
done
