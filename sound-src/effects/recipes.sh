# The game's sound effects, each made from synthesised sound (sox) or General MIDI instruments.
# Sourced by scripts/make-sounds: every function fx_<file> writes the effect <file>.ogg's sound as a WAV
# file to its first argument. Helpers write temporary pieces into $WORK.

RATE=44100

# A piece of synthesised sound: piece NAME DURATION SYNTH-ARGS... [-- EFFECTS...]
piece() {
    local name=$1 duration=$2
    shift 2
    local synth=() effects=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift
    effects=("$@")
    sox -q -n -r "$RATE" -c 1 -b 16 "$WORK/$name.wav" synth "$duration" "${synth[@]}" gain -9 "${effects[@]}"
}

# Silence before a piece, to place it in a mix: later NAME SECONDS SOURCE
later() { sox -q "$WORK/$3.wav" "$WORK/$1.wav" pad "$2"; }

# Mix pieces into the output: mixdown OUT PIECE...
mixdown() {
    local out=$1
    shift
    local files=()
    for p in "$@"; do files+=("$WORK/$p.wav"); done
    if [ ${#files[@]} -eq 1 ]; then cp "${files[0]}" "$out"; else sox -q -m "${files[@]}" "$out"; fi
}

# Pieces one after the other: chain OUT PIECE...
chain() {
    local out=$1
    shift
    local files=()
    for p in "$@"; do files+=("$WORK/$p.wav"); done
    sox -q "${files[@]}" "$out"
}

# A General MIDI phrase: midi NAME PROGRAM "ABC BODY" [L:unit] [tempo]
midi() {
    local name=$1 program=$2 body=$3 unit=${4:-1/8} tempo=${5:-120}
    cat > "$WORK/$name.abc" <<ABC
X:1
T:$name
M:4/4
L:$unit
Q:1/4=$tempo
K:C
%%MIDI program $program
$body
ABC
    abc2midi "$WORK/$name.abc" -o "$WORK/$name.mid" > /dev/null
    fluidsynth -ni -q -F "$WORK/$name.stereo.wav" -r "$RATE" -g 0.8 "$SOUNDFONT" "$WORK/$name.mid" > /dev/null
    sox -q "$WORK/$name.stereo.wav" -c 1 "$WORK/$name.wav" silence 1 0.001 -60d reverse silence 1 0.01 -60d reverse
}

# A struck metal body: inharmonic partials that die away at their own rates.
metal() {
    local name=$1 base=$2 length=${3:-1.2}
    piece "$name.1" "$length" sine "$base" -- fade q 0.001 "$length" "$length" vol 0.5
    piece "$name.2" "$length" sine "$(echo "$base * 2.76" | bc)" -- fade q 0.001 "$length" "$(echo "$length * 0.8" | bc)" vol 0.35
    piece "$name.3" "$length" sine "$(echo "$base * 5.40" | bc)" -- fade q 0.001 "$length" "$(echo "$length * 0.9" | bc)" vol 0.25
    piece "$name.4" "$length" sine "$(echo "$base * 8.93" | bc)" -- fade q 0.001 "$length" "$(echo "$length * 0.95" | bc)" vol 0.15
    piece "$name.hit" 0.03 whitenoise -- highpass 2000 fade q 0 0.03 0.03 vol 0.6
    sox -q -m "$WORK/$name.1.wav" "$WORK/$name.2.wav" "$WORK/$name.3.wav" "$WORK/$name.4.wav" "$WORK/$name.hit.wav" "$WORK/$name.wav"
}

# A dull knock on wood.
knock() { piece "$1" 0.18 sine "${2:-110}-60" -- fade q 0.001 0.18 0.16 overdrive 6 lowpass 900; }

# A short mechanical click.
click() { piece "$1" 0.04 whitenoise -- bandpass "${2:-3000}" 800 fade q 0 0.04 0.035; }

fx_Boing() {
    piece b 0.8 sine 180 synth sine fmod 14 -- fade q 0.002 0.8 0.6 tremolo 14 30
    mixdown "$1" b
}
fx_CatNo() {
    piece m 0.7 sawtooth 420:300 -- bandpass 800 600 tremolo 26 35 fade q 0.06 0.7 0.35 overdrive 3
    mixdown "$1" m
}
fx_cat_meow() {
    piece a 0.25 sawtooth 560:820 -- bandpass 1200 900 fade q 0.04 0.25 0
    piece b 0.45 sawtooth 820:480 -- bandpass 900 700 fade q 0 0.45 0.3
    chain "$1" a b
}
fx_cat_angryHiss() {
    piece h 1.0 whitenoise -- highpass 3500 tremolo 9 25 fade q 0.08 1.0 0.4
    mixdown "$1" h
}
fx_cat_jumpDown() {
    piece t 0.25 sine 80-45 -- fade q 0.002 0.25 0.2
    piece r 0.3 pinknoise -- bandpass 2500 1500 fade q 0.01 0.3 0.25 vol 0.3
    mixdown "$1" t r
}
fx_DeadBoltLockKey() {
    click c1 2500; click c2 1800; metal m 900 0.4
    later c2d 0.18 c2; later md 0.32 m
    mixdown "$1" c1 c2d md
}
fx_Door_Wooden_Squeak() {
    piece s 1.4 sawtooth 380:620 synth square amod 31 60 -- bandpass 1100 500 fade q 0.15 1.4 0.4 vol 0.6
    knock k 90; later kd 1.35 k
    mixdown "$1" s kd
}
fx_Dungeon_HitBehind() {
    piece t 0.5 sine 70-35 -- fade q 0.001 0.5 0.45 overdrive 10
    piece n 0.2 brownnoise -- lowpass 1200 fade q 0 0.2 0.18
    mixdown "$1" t n
}
fx_GearsTurning() {
    piece g 2.2 whitenoise synth square amod 11 100 -- bandpass 2200 900 fade q 0.1 2.2 0.3 vol 0.7
    piece h 2.2 sawtooth 55 -- lowpass 300 fade q 0.2 2.2 0.4 vol 0.5
    mixdown "$1" g h
}
fx_GraalDoor_close() {
    piece r 1.8 brownnoise -- lowpass 350 tremolo 7 40 fade q 0.2 1.8 0.2
    piece t 0.7 sine 55-30 -- fade q 0.001 0.7 0.6 overdrive 8
    later td 1.6 t
    mixdown "$1" r td
}
fx_SlidingStoneDoor() {
    piece r 2.6 brownnoise -- lowpass 420 tremolo 5 50 fade q 0.3 2.6 0.5
    piece g 2.6 pinknoise -- bandpass 900 400 tremolo 13 60 fade q 0.3 2.6 0.5 vol 0.3
    mixdown "$1" r g
}
fx_Horror_Piano2() {
    midi p 0 "!fff![C,,^C,,D,,G,,]8-[C,,^C,,D,,G,,]8 |" 1/8 60
    sox -q "$WORK/p.wav" "$1" trim 0 4.5 fade q 0 4.5 2.5
}
fx_Piano_Keys_Impact() {
    midi p 0 "!fff![E,F,^F,B,c]4 z4 |" 1/8 90
    sox -q "$WORK/p.wav" "$1" trim 0 2.5 fade q 0 2.5 1.5
}
fx_In_Nomine_Patris() {
    midi ch 52 "!mf![D,A,DF]4 [D,A,DF]4 | [_B,,F,_B,D]4 [G,,D,G,_B,]4 | [A,,E,A,^C]8 |" 1/8 76
    sox -q "$WORK/ch.wav" "$1" reverb 60
}
fx_Knock2() {
    knock k1 120; knock k2 120; knock k3 120
    later k2d 0.28 k2; later k3d 0.56 k3
    mixdown "$1" k1 k2d k3d
}
fx_MetalGateOpenClose() {
    piece s 1.1 sawtooth 300:520 synth square amod 23 50 -- bandpass 1300 500 fade q 0.1 1.1 0.3 vol 0.5
    metal m 180 1.4; later md 1.0 m
    mixdown "$1" s md
}
fx_MetalKlang() { metal m 260 1.6; mixdown "$1" m; }
fx_klonk_metallic() {
    metal m 140 0.8
    piece t 0.2 sine 90-50 -- fade q 0.001 0.2 0.18
    mixdown "$1" m t
}
fx_Museum_CrashUrn() {
    piece n 0.9 whitenoise -- highpass 1800 fade q 0 0.9 0.85
    metal p1 1900 0.5; metal p2 2700 0.4; metal p3 3400 0.3
    later p2d 0.05 p2; later p3d 0.12 p3
    piece t 0.3 sine 120-60 -- fade q 0.001 0.3 0.28
    mixdown "$1" n p1 p2d p3d t
}
fx_OpenLockbox() {
    click c 2200; metal m 1200 0.3
    piece s 0.6 sawtooth 500:700 -- bandpass 1500 400 fade q 0.05 0.6 0.3 vol 0.4
    later md 0.08 m; later sd 0.15 s
    mixdown "$1" c md sd
}
fx_PoppyMove() {
    piece w 1.0 sine 140 synth sine fmod 6 -- lowpass 600 fade q 0.08 1.0 0.4
    piece s 1.0 pinknoise -- lowpass 700 tremolo 6 80 fade q 0.08 1.0 0.4 vol 0.5
    mixdown "$1" w s
}
fx_PullLever() {
    click c1 1500; click c2 1600; click c3 1700
    later c2d 0.12 c2; later c3d 0.24 c3
    piece t 0.4 sine 90-50 -- fade q 0.001 0.4 0.35 overdrive 5
    later td 0.42 t
    metal m 300 0.5; later md 0.42 m
    mixdown "$1" c1 c2d c3d td md
}
fx_Puzzle_Tile_Press() {
    click c 1200
    piece t 0.1 sine 180-120 -- fade q 0.001 0.1 0.09
    mixdown "$1" c t
}
fx_Puzzle_Tile_Release() {
    click c 2400
    piece t 0.08 sine 260-220 -- fade q 0.001 0.08 0.07
    mixdown "$1" c t
}
fx_RubberDuckSqueak_short() {
    piece q 0.3 square 950:1250 -- bandpass 1400 700 tremolo 40 30 fade q 0.02 0.3 0.12
    mixdown "$1" q
}
fx_ScreamPub_Vimble1() {
    piece s 1.1 sawtooth 420:780 synth sine fmod 6.5 -- bandpass 1000 800 fade q 0.05 1.1 0.4 overdrive 4
    mixdown "$1" s
}
fx_ScreamPub_Vimble2() {
    piece s 1.3 sawtooth 700:380 synth sine fmod 8 -- bandpass 900 700 fade q 0.03 1.3 0.5 overdrive 4
    mixdown "$1" s
}
fx_Shoot() {
    piece tw 0.5 pluck 98 -- fade q 0.001 0.5 0.45
    piece wh 0.45 pinknoise -- bandpass 1800 1200 fade q 0.02 0.45 0.35 vol 0.6
    later whd 0.03 wh
    mixdown "$1" tw whd
}
fx_ShotgunPump() {
    click a 900; click b 700
    piece s 0.12 brownnoise -- lowpass 1500 fade q 0.01 0.12 0.1
    later sd 0.05 s; later bd 0.22 b
    mixdown "$1" a sd bd
}
fx_Splash() {
    piece n 0.9 brownnoise -- highpass 250 lowpass 4000 fade q 0.005 0.9 0.8
    piece b 0.15 sine 400:1400 -- fade q 0.005 0.15 0.1 vol 0.4
    later bd 0.2 b
    mixdown "$1" n bd
}
fx_Splash2() {
    piece n 1.3 brownnoise -- highpass 150 lowpass 3000 fade q 0.005 1.3 1.1 reverb 20
    piece b1 0.12 sine 300:1100 -- fade q 0.005 0.12 0.1 vol 0.4
    piece b2 0.1 sine 500:1600 -- fade q 0.005 0.1 0.08 vol 0.3
    later b1d 0.3 b1; later b2d 0.45 b2
    mixdown "$1" n b1d b2d
}
fx_SplashFireflies() {
    fx_Splash "$WORK/splash.wav"
    piece f1 1.2 sine 2600 -- tremolo 18 80 fade q 0.2 1.2 0.6 vol 0.15
    piece f2 1.2 sine 3300 -- tremolo 23 80 fade q 0.3 1.2 0.6 vol 0.12
    sox -q -m "$WORK/splash.wav" "$WORK/f1.wav" "$WORK/f2.wav" "$1" reverb 30
}
fx_TheaterBrawl() {
    knock k1 80; knock k2 100; knock k3 70; knock k4 90
    later k2d 0.3 k2; later k3d 0.7 k3; later k4d 1.1 k4
    metal m 400 0.6; later md 0.85 m
    piece n 1.8 pinknoise -- bandpass 700 500 tremolo 8 70 fade q 0.1 1.8 0.4 vol 0.4
    mixdown "$1" n k1 k2d k3d k4d md
}
fx_UseItem() {
    piece r 0.35 pinknoise -- bandpass 2200 1500 fade q 0.02 0.35 0.25 vol 0.6
    click c 1600; later cd 0.2 c
    mixdown "$1" r cd
}
fx_UseItem2() {
    metal m 1500 0.4
    piece r 0.25 pinknoise -- bandpass 3000 1500 fade q 0.02 0.25 0.2 vol 0.4
    mixdown "$1" m r
}
fx_badumtss() {
    cat > "$WORK/sting.abc" <<'ABC'
X:1
T:sting
M:4/4
L:1/8
Q:1/4=150
K:C
%%MIDI channel 10
!ff!D,2 !f!C,z !fff![C,,C,a]4 |
ABC
    abc2midi "$WORK/sting.abc" -o "$WORK/sting.mid" > /dev/null
    fluidsynth -ni -q -F "$WORK/sting.stereo.wav" -r "$RATE" -g 0.8 "$SOUNDFONT" "$WORK/sting.mid" > /dev/null
    sox -q "$WORK/sting.stereo.wav" -c 1 "$1" silence 1 0.001 -60d trim 0 1.8 fade q 0 1.8 1.0
}
fx_balcony_Knight1_3Double() {
    metal a 230 0.6; metal b 260 0.6; later bd 0.35 b
    mixdown "$1" a bd
}
fx_balcony_Knight2Double() {
    metal a 200 0.6; metal b 310 0.6; later bd 0.3 b
    mixdown "$1" a bd
}
fx_balcony_crumble() {
    piece r 1.6 brownnoise -- lowpass 800 tremolo 17 80 fade q 0.02 1.6 1.0
    knock k1 70; knock k2 60; later k2d 0.5 k2
    mixdown "$1" r k1 k2d
}
fx_balcony_glassBreaking() {
    piece n 0.7 whitenoise -- highpass 3000 fade q 0 0.7 0.65
    metal p1 2300 0.6; metal p2 3100 0.5; metal p3 4100 0.4
    later p2d 0.07 p2; later p3d 0.15 p3
    mixdown "$1" n p1 p2d p3d
}
fx_balcony_knightsFinal() {
    metal a 180 1.0; metal b 240 1.0; metal c 300 1.0
    later bd 0.25 b; later cd 0.5 c
    piece t 0.8 sine 60-30 -- fade q 0.001 0.8 0.7 overdrive 8
    later td 0.7 t
    mixdown "$1" a bd cd td
}
fx_balloon_pop() {
    piece p 0.12 whitenoise -- lowpass 5000 fade q 0 0.12 0.11 overdrive 10
    mixdown "$1" p
}
fx_bellows_in() {
    piece b 0.9 pinknoise -- bandpass 600 500 fade q 0.6 0.9 0.2
    mixdown "$1" b
}
fx_bellows_out() {
    piece b 0.9 pinknoise -- bandpass 900 600 fade q 0.05 0.9 0.7
    mixdown "$1" b
}
fx_breakBones() {
    click a 1200; click b 900; click c 1500
    later bd 0.05 b; later cd 0.11 c
    piece t 0.15 brownnoise -- lowpass 1500 fade q 0 0.15 0.14
    mixdown "$1" a bd cd t
}
fx_hallway_skeletonWipe() {
    # a loop: a bony hand dusting, four strokes that repeat without a seam
    piece w 2.4 pinknoise synth sine amod 1.6667 100 -- bandpass 3200 2000 vol 0.7
    piece c 2.4 whitenoise synth square amod 3.3333 15 -- bandpass 1200 300 vol 0.2
    mixdown "$1" w c
}
fx_hallway_maidDusting() {
    # a loop: the zombie maid's feather duster flicking, quick soft whisks in threes
    piece w 1.8 pinknoise synth square amod 3.3333 60 -- bandpass 4200 2500 vol 0.6
    piece s 1.8 brownnoise synth sine amod 0.5556 80 -- lowpass 900 vol 0.25
    mixdown "$1" w s
}
fx_hallway_maidPolishing() {
    # a loop: a cloth rubbing round and round on steel, with a faint squeak at each turn
    piece r 2.0 pinknoise synth sine amod 1.0 90 -- bandpass 1800 900 vol 0.7
    piece q 2.0 sine 2600 synth square amod 1.0 5 -- vol 0.05
    mixdown "$1" r q
}
fx_study_zombieCleaning() {
    # a loop: the zombie's rag slapping the armour, a dull tap of steel at each stroke and dust puffing off
    piece w 2.4 pinknoise synth square amod 1.25 70 -- bandpass 2400 1600 vol 0.6
    metal m 420 0.5; later m2 0.8 m; later m3 1.6 m
    piece p 2.4 brownnoise synth sine amod 0.4167 90 -- lowpass 700 vol 0.3
    sox -q "$WORK/m.wav" "$WORK/m1.wav" vol 0.3; sox -q "$WORK/m2.wav" "$WORK/m2q.wav" vol 0.3; sox -q "$WORK/m3.wav" "$WORK/m3q.wav" vol 0.3
    sox -q -m "$WORK/w.wav" "$WORK/m1.wav" "$WORK/m2q.wav" "$WORK/m3q.wav" "$WORK/p.wav" "$WORK/mix.wav"
    sox -q "$WORK/mix.wav" "$1" trim 0 2.4
}
fx_hallway_statueArms() {
    piece g 0.9 brownnoise -- bandpass 500 300 tremolo 19 60 fade q 0.05 0.9 0.3
    knock k 70; later kd 0.85 k
    mixdown "$1" g kd
}
fx_hallway_statueTurn() {
    piece g 1.8 brownnoise -- bandpass 400 250 tremolo 11 60 fade q 0.2 1.8 0.4
    piece s 1.8 sawtooth 48 -- lowpass 250 fade q 0.3 1.8 0.5 vol 0.4
    mixdown "$1" g s
}
fx_inky_bubbles() {
    piece b1 0.08 sine 300:900 -- fade q 0.002 0.08 0.06
    piece b2 0.07 sine 380:1100 -- fade q 0.002 0.07 0.05
    piece b3 0.09 sine 250:800 -- fade q 0.002 0.09 0.07
    later d1 0.0 b1; later d2 0.17 b2; later d3 0.31 b3; later d4 0.52 b2; later d5 0.66 b1; later d6 0.9 b3
    piece ink 1.2 brownnoise -- lowpass 500 fade q 0.1 1.2 0.5 vol 0.3
    mixdown "$1" d1 d2 d3 d4 d5 d6 ink
}
fx_museum_ruckus2() {
    fx_TheaterBrawl "$WORK/brawl.wav"
    fx_balcony_glassBreaking "$WORK/glass.wav"
    sox -q "$WORK/glass.wav" "$WORK/glassd.wav" pad 0.6
    sox -q -m "$WORK/brawl.wav" "$WORK/glassd.wav" "$1"
}
fx_museum_tapGlass2() {
    metal t1 2800 0.25; metal t2 2800 0.25; later t2d 0.22 t2
    mixdown "$1" t1 t2d
}
fx_pressButtonSingle() {
    click c 1800
    piece t 0.12 square 660 -- lowpass 1500 fade q 0.002 0.12 0.1 vol 0.3
    mixdown "$1" c t
}
fx_scissors_wig() {
    metal s1 3200 0.15; metal s2 3000 0.15; later s2d 0.28 s2
    piece n 0.5 whitenoise -- highpass 4000 fade q 0 0.5 0.45 vol 0.2
    mixdown "$1" s1 s2d n
}
fx_slurpGrail() {
    piece s 0.8 pinknoise -- bandpass 1400 1000 tremolo 12 70 fade q 0.05 0.8 0.3
    piece g 0.25 sine 300:120 -- fade q 0.01 0.25 0.2
    later gd 0.75 g
    mixdown "$1" s gd
}
fx_spookySoundPN() {
    piece t 2.4 sine 520:330 synth sine fmod 5.5 -- fade q 0.3 2.4 0.8 vol 0.6
    piece u 2.4 triangle 262:196 -- fade q 0.5 2.4 0.8 vol 0.3
    sox -q -m "$WORK/t.wav" "$WORK/u.wav" "$1" reverb 70 echo 0.8 0.7 120 0.3
}
fx_sword_in_stone() {
    piece sc 0.5 whitenoise -- bandpass 3500 800 fade q 0.02 0.5 0.3 vol 0.6
    metal r 620 1.6; later rd 0.4 r
    mixdown "$1" sc rd
}
fx_Poof() {
    piece p 0.7 pinknoise -- lowpass 1400 fade q 0.01 0.7 0.6 reverb 40
    piece d 0.3 sine 160-60 -- fade q 0.002 0.3 0.25 vol 0.6
    mixdown "$1" p d
}
fx_BatWings() {
    # the companion bat's wing beat: soft leathery whooshes, four to a loop of 1.2 s, seamless
    piece w 0.3 pinknoise -- bandpass 420 300 fade q 0.03 0.3 0.22 vol 0.9
    piece f 0.3 brownnoise -- lowpass 260 fade q 0.02 0.3 0.26 vol 0.5
    mixdown "$WORK/beat.wav" w f
    chain "$1" beat beat beat beat
}
fx_PaperBag() {
    piece c 0.6 pinknoise synth square amod 27 90 -- highpass 1800 fade q 0.02 0.6 0.3
    mixdown "$1" c
}

# System sounds of the interface.
sys_combineright() {
    piece a 0.35 triangle 1047 -- fade q 0.005 0.35 0.3
    piece b 0.5 triangle 1568 -- fade q 0.005 0.5 0.45
    later bd 0.11 b
    sox -q -m "$WORK/a.wav" "$WORK/bd.wav" "$1" reverb 30
}
sys_combinewrong() {
    piece a 0.18 square 220 -- lowpass 900 fade q 0.005 0.18 0.15
    piece b 0.3 square 165 -- lowpass 800 fade q 0.005 0.3 0.25
    chain "$1" a b
}
sys_example_sound() { fx_UseItem2 "$1"; }
sys_example_voice() {
    # a murmur in the hero's pitch, for the voices slider
    piece v1 0.22 sawtooth 170:210 -- bandpass 700 500 fade q 0.03 0.22 0.08
    piece v2 0.18 sawtooth 210:180 -- bandpass 1100 600 fade q 0.03 0.18 0.06
    piece v3 0.3 sawtooth 190:150 -- bandpass 800 500 fade q 0.03 0.3 0.15
    chain "$1" v1 v2 v3 v1
}

# Ambience loops (mono), long and even so that they loop without a seam.
amb_SeaGullsLoop() {
    piece sea 30 brownnoise -- lowpass 900 tremolo 0.1333 60 vol 0.8
    piece g1 0.5 sawtooth 1500:2400 -- bandpass 2400 900 fade q 0.05 0.5 0.3 vol 0.25
    piece g2 0.35 sawtooth 2200:1500 -- bandpass 2000 900 fade q 0.03 0.35 0.2 vol 0.25
    chain "$WORK/gull.wav" g1 g2 g2
    later ga 3 gull; later gb 11.5 gull; later gc 19 gull; later gd 24.5 gull
    sox -q -m "$WORK/sea.wav" "$WORK/ga.wav" "$WORK/gb.wav" "$WORK/gc.wav" "$WORK/gd.wav" "$1" trim 0 30
}
amb_WindMediumBalconyLoop() {
    piece w 30 brownnoise -- bandpass 500 400 tremolo 0.0667 70 vol 0.9
    piece h 30 pinknoise -- bandpass 1800 600 tremolo 0.1 80 vol 0.2
    mixdown "$1" w h
}
