#include "game/dialogue/dialogue_staging.h"

namespace game {
namespace {
constexpr int none = kNoNextAction;
}  // namespace

// {speaker, gesture, side, delay, linesLeft, nextAction}, then the row and the room that speaks it.
// clang-format off
const std::array<DialogueStaging, kDialogueRowCount> kDialogueStaging = {{
    {0, 0, 0,  0, 1, none},     //   0 unused
    {0, 0, 0,  0, 1, none},     //   1 stock refusal
    {0, 0, 0,  0, 1, none},     //   2 stock refusal
    {0, 0, 0,  0, 1, none},     //   3 stock refusal
    {0, 0, 0,  0, 1, none},     //   4 stock refusal
    {0, 0, 0,  0, 1, none},     //   5 stock refusal
    {0, 0, 0,  0, 1, none},     //   6 stock refusal
    {0, 0, 0,  0, 1, none},     //   7 stock refusal
    {0, 0, 0,  0, 1, none},     //   8 stock refusal
    {0, 0, 0,  0, 1, none},     //   9 stock refusal
    {0, 0, 0,  0, 1, none},     //  10 stock refusal
    {0, 0, 0,  0, 1, 4002},     //  11 tutorial
    {0, 0, 0,  0, 1, 4012},     //  12 tutorial
    {0, 0, 0,  0, 1, 4012},     //  13 tutorial
    {0, 0, 0,  0, 1, 4009},     //  14 tutorial
    {0, 0, 0,  1, 1, 4017},     //  15 tutorial
    {0, 0, 0,  1, 1, none},     //  16 tutorial
    {0, 1, 0,  2, 1, 4019},     //  17 tutorial
    {0, 0, 0,  1, 1, none},     //  18 bedroom
    {0, 2, 0,  0, 1, 4001},     //  19 tutorial
    {2, 0, 0,  2, 1, 4005},     //  20 tutorial
    {2, 0, 0,  2, 1, 4004},     //  21 tutorial
    {0, 3, 0,  3, 1, 4006},     //  22 tutorial
    {0, 0, 0,  0, 1, 4008},     //  23 tutorial
    {0, 8, 0,  0, 2, none},     //  24 tutorial
    {1, 0, 0,  0, 1, none},     //  25 tutorial
    {0, 2, 0,  0, 2, none},     //  26 tutorial
    {1, 0, 0,  0, 1, none},     //  27 tutorial
    {0, 0, 0,  0, 1, none},     //  28 study
    {0, 3, 0,  0, 2, none},     //  29 tutorial
    {1, 0, 0,  0, 1, none},     //  30 tutorial
    {0, 0, 0,  2, 1, none},     //  31 tutorial
    {1, 0, 0,  6, 3, none},     //  32 tutorial
    {0, 7, 1,  0, 2, none},     //  33 tutorial
    {1, 0, 0,  0, 1, 4015},     //  34 tutorial
    {0, 0, 1,  0, 1, none},     //  35 tutorial
    {0, 0, 0,  0, 1, 4010},     //  36 tutorial
    {0, 0, 0,  0, 1, none},     //  37 tutorial
    {0, 0, 0,  0, 1, none},     //  38 tutorial
    {0, 0, 0,  0, 1, 4013},     //  39 tutorial
    {0, 1, 0,  0, 2, none},     //  40 bedroom
    {1, 0, 0,  0, 1, none},     //  41 bedroom
    {0, 2, 0,  0, 2, none},     //  42 bedroom
    {1, 0, 0,  0, 1, none},     //  43 bedroom
    {0, 3, 0,  0, 2, none},     //  44 bedroom
    {1, 0, 0,  0, 1, none},     //  45 bedroom
    {0, 6, 0,  0, 2, none},     //  46 bedroom
    {1, 0, 0,  0, 1, none},     //  47 bedroom
    {0, 0, 0,  0, 1, none},     //  48 bedroom
    {0, 0, 0,  0, 1, none},     //  49 bedroom
    // Zara stays in the bowl. No next action, in every language alike: the tutorial's 4013 would hand
    // over the wooden stake for a line that has nothing to do with it.
    {0, 0, 0,  0, 1, none},     //  50 tutorial
    {0, 0, 0,  1, 1, none},     //  51 hallway
    {2, 0, 0,  0, 1, none},     //  52 theatre
    {0, 0, 0,  0, 1, none},     //  53 hallway
    {0, 0, 0,  0, 1, 4004},     //  54 hallway
    {0, 0, 0,  0, 1, none},     //  55 hallway
    {0, 7, 0,  0, 1, 4007},     //  56 hallway
    {0, 0, 0,  0, 1, 4013},     //  57 study
    {0, 0, 0,  0, 1, none},     //  58 study
    {0, 0, 0,  0, 1, none},     //  59 any room
    {0, 0, 0,  0, 1, 4006},     //  60 hallway
    {0, 0, 0,  0, 1, 4005},     //  61 hallway
    {0, 0, 0,  3, 1, none},     //  62 any room
    {0, 0, 0,  0, 1, 4008},     //  63 hallway
    {0, 0, 0,  0, 1, 4009},     //  64 any room
    {0, 0, 0,  0, 1, 4010},     //  65 any room
    {0, 0, 0,  0, 1, 4010},     //  66 any room
    {0, 0, 0,  0, 1, 4014},     //  67 museum
    {0, 0, 0,  0, 1, none},     //  68 any room
    {0, 0, 0,  0, 1, none},     //  69 study
    {0, 0, 0,  0, 1, none},     //  70 hallway
    {0, 0, 0,  0, 1, 4003},     //  71 study
    {0, 0, 2,  2, 1, none},     //  72 study
    {0, 0, 0,  0, 1, none},     //  73 study
    {0, 0, 0,  0, 1, none},     //  74 study
    {0, 0, 0,  0, 1, none},     //  75 study
    {0, 0, 0,  0, 1, none},     //  76 hallway
    {0, 0, 0,  0, 1, none},     //  77 study
    {0, 0, 0,  0, 1, none},     //  78 study
    {0, 0, 0,  0, 1, 4008},     //  79 study
    {0, 0, 0,  0, 1, none},     //  80 study
    {0, 0, 0,  1, 1, none},     //  81 balcony
    {0, 8, 0,  0, 1, 4007},     //  82 balcony
    {0, 0, 0,  0, 1, none},     //  83 balcony
    {0, 0, 0,  0, 1, none},     //  84 balcony
    {0, 0, 0,  0, 1, none},     //  85 secret society
    {0, 0, 0,  0, 1, none},     //  86 any room
    {0, 0, 0,  0, 2, none},     //  87 bedroom
    {2, 0, 0,  0, 1, none},     //  88 bedroom
    {0, 0, 0,  0, 1, none},     //  89 unused
    {0, 0, 0,  0, 1, 4016},     //  90 study
    {0, 0, 0,  0, 1, none},     //  91 balcony
    {2, 0, 0,  0, 3, none},     //  92 shop
    {0, 3, 0,  0, 2, none},     //  93 shop
    {2, 0, 0,  0, 1, none},     //  94 shop
    {0, 0, 0, 10, 1, none},     //  95 balcony
    {2, 0, 0,  0, 1, none},     //  96 shop
    {1, 0, 0,  1, 7, none},     //  97 hallway
    {0, 0, 0,  0, 6, none},     //  98 hallway
    {1, 0, 0,  0, 5, none},     //  99 hallway
    {0, 0, 0,  0, 4, none},     // 100 hallway
    {1, 0, 0,  0, 3, none},     // 101 hallway
    {0, 0, 0,  0, 2, none},     // 102 hallway
    {1, 0, 0,  0, 1, 4012},     // 103 hallway
    {0, 1, 0,  0, 2, none},     // 104 shop
    {1, 0, 0,  0, 1, 4013},     // 105 shop
    {1, 0, 0,  5, 2, none},     // 106 shop
    {0, 0, 0,  0, 1, none},     // 107 shop
    {0, 0, 0,  0, 1, none},     // 108 unused
    {0, 0, 0,  0, 1, none},     // 109 bedroom
    {0, 0, 0,  0, 1, none},     // 110 bedroom
    {0, 0, 0,  0, 1, none},     // 111 any room
    {0, 0, 0,  0, 1, none},     // 112 study
    {0, 0, 0,  1, 1, 4009},     // 113 study
    {0, 0, 0,  0, 1, 4003},     // 114 dungeon
    {0, 0, 0,  0, 1, none},     // 115 dungeon
    {0, 0, 0,  0, 1, 4006},     // 116 dungeon
    {0, 0, 0,  1, 1, 4004},     // 117 dungeon
    {0, 0, 0,  0, 1, 4015},     // 118 bedroom
    {1, 0, 0,  0, 1, 4010},     // 119 unused
    {0, 2, 0,  0, 2, none},     // 120 shop
    {2, 0, 0,  0, 1, 4011},     // 121 shop
    {2, 0, 0,  7, 6, none},     // 122 shop
    {0, 6, 0,  0, 5, none},     // 123 shop
    {2, 0, 0,  0, 4, none},     // 124 shop
    {0, 8, 0,  0, 3, none},     // 125 shop
    {2, 0, 0,  0, 2, none},     // 126 shop
    {0, 6, 0,  0, 1, none},     // 127 shop
    {0, 0, 0,  0, 1, none},     // 128 dungeon
    {0, 0, 0,  0, 1, none},     // 129 dungeon
    {0, 0, 0,  0, 1, none},     // 130 shop
    {0, 7, 0,  0, 1, none},     // 131 any room
    {0, 0, 0,  0, 1, none},     // 132 shop
    {0, 2, 0,  0, 2, none},     // 133 bedroom
    {2, 0, 0,  0, 1, none},     // 134 bedroom
    {0, 0, 0,  0, 1, none},     // 135 shop
    {0, 0, 0,  0, 1, none},     // 136 any room
    {0, 3, 0,  1, 2, none},     // 137 tutorial
    {1, 0, 0,  0, 1, 4003},     // 138 tutorial
    {0, 3, 0,  1, 1, 4003},     // 139 bedroom
    {1, 0, 0,  0, 1, 4004},     // 140 bedroom
    {2, 0, 0,  0, 1, 4009},     // 141 bedroom
    {1, 0, 0,  0, 1, 4011},     // 142 bedroom
    {0, 7, 0,  0, 2, none},     // 143 bedroom
    {2, 0, 0,  0, 1, none},     // 144 bedroom
    {0, 2, 0,  0, 2, none},     // 145 bedroom
    {2, 0, 0,  0, 1, none},     // 146 bedroom
    {0, 3, 0,  0, 2, none},     // 147 bedroom
    {2, 0, 0,  0, 1, none},     // 148 bedroom
    {0, 0, 0,  1, 2, none},     // 149 hallway
    {1, 0, 0,  0, 1, 4012},     // 150 hallway
    {0, 0, 0,  0, 2, none},     // 151 bedroom
    {2, 0, 0,  0, 1, none},     // 152 bedroom
    {0, 0, 0,  1, 2, none},     // 153 hallway
    {1, 0, 0,  0, 1, 4012},     // 154 hallway
    {0, 0, 0,  1, 2, none},     // 155 hallway
    {1, 0, 0,  0, 1, 4019},     // 156 hallway
    {0, 1, 0,  0, 2, none},     // 157 bedroom
    {2, 0, 0,  0, 1, none},     // 158 bedroom
    {0, 6, 0,  0, 2, none},     // 159 bedroom
    {2, 0, 0,  0, 1, none},     // 160 bedroom
    {0, 2, 0,  0, 2, none},     // 161 bedroom
    {2, 0, 0,  0, 1, none},     // 162 bedroom
    {0, 3, 0,  0, 2, none},     // 163 bedroom
    {2, 0, 0,  0, 1, none},     // 164 bedroom
    {0, 7, 0,  0, 2, none},     // 165 bedroom
    {1, 0, 0,  0, 1, none},     // 166 bedroom
    {0, 3, 0,  0, 2, none},     // 167 bedroom
    {1, 0, 0,  0, 1, none},     // 168 bedroom
    {0, 8, 0,  0, 3, none},     // 169 bedroom
    {1, 0, 0,  0, 2, none},     // 170 bedroom
    {1, 0, 0,  0, 1, 4013},     // 171 bedroom
    {0, 1, 0,  0, 2, none},     // 172 bedroom
    {2, 0, 0,  0, 1, none},     // 173 bedroom
    {0, 7, 0,  0, 2, none},     // 174 bedroom
    {2, 0, 0,  0, 1, none},     // 175 bedroom
    {0, 3, 0,  0, 2, none},     // 176 bedroom
    {2, 0, 0,  0, 1, none},     // 177 bedroom
    {0, 2, 0,  0, 2, none},     // 178 bedroom
    {2, 0, 0,  0, 1, none},     // 179 bedroom
    {1, 0, 0,  2, 2, none},     // 180 grail door
    {0, 8, 0,  0, 1, 4002},     // 181 grail door
    {0, 3, 0,  1, 2, none},     // 182 grail door
    {1, 0, 0,  0, 1, 4003},     // 183 grail door
    {3, 0, 0,  1, 6, none},     // 184 bedroom
    {4, 0, 0,  0, 5, none},     // 185 bedroom
    {3, 0, 0,  0, 4, none},     // 186 bedroom
    {4, 0, 0,  0, 3, none},     // 187 bedroom
    {3, 0, 0,  0, 2, none},     // 188 bedroom
    {4, 0, 0,  0, 1, 4014},     // 189 bedroom
    {0, 8, 0,  0, 1, none},     // 190 grail door
    {0, 8, 0,  0, 1, none},     // 191 shop
    {0, 0, 0,  0, 1, none},     // 192 grail door
    {0, 0, 0,  1, 1, none},     // 193 grail door
    {0, 0, 0,  1, 1, none},     // 194 grail door
    {0, 0, 0,  1, 1, 4003},     // 195 grail room
    {0, 0, 0,  1, 1, 4004},     // 196 any room
    {0, 0, 0,  0, 1, none},     // 197 grail room
    {0, 0, 0,  0, 1, 4008},     // 198 bedroom
    {0, 0, 0,  0, 1, none},     // 199 any room
    {0, 0, 0,  1, 1, none},     // 200 balcony
    {0, 0, 0,  0, 1, none},     // 201 any room
    {0, 0, 0,  0, 1, none},     // 202 any room
    {0, 0, 0,  0, 1, 4006},     // 203 balcony
    {0, 0, 0,  0, 1, 4018},     // 204 balcony
    {0, 0, 0,  0, 1, none},     // 205 dungeon
    {0, 7, 0,  1, 1, 4007},     // 206 dungeon
    {0, 0, 0,  0, 1, none},     // 207 dungeon
    {0, 6, 0,  1, 1, none},     // 208 dungeon
    {0, 0, 2,  0, 1, none},     // 209 study
    {1, 0, 0,  0, 2, none},     // 210 shop
    {0, 6, 0,  0, 1, none},     // 211 shop
    {0, 3, 0,  0, 2, none},     // 212 shop
    {1, 0, 0,  0, 1, 4005},     // 213 shop
    {0, 0, 0,  0, 6, none},     // 214 shop
    {3, 0, 0,  0, 5, none},     // 215 shop
    {0, 0, 0,  0, 4, none},     // 216 shop
    {3, 0, 0,  0, 3, none},     // 217 shop
    {0, 0, 0,  0, 2, none},     // 218 shop
    {3, 0, 0,  0, 1, 4014},     // 219 shop
    {0, 0, 0,  4, 1, none},     // 220 shop
    {3, 0, 0,  0, 5, none},     // 221 pub
    {2, 0, 0,  0, 4, none},     // 222 pub
    {3, 0, 0,  0, 3, none},     // 223 pub
    {2, 0, 0,  0, 2, none},     // 224 pub
    {3, 0, 0,  0, 1, 4005},     // 225 pub
    {0, 1, 0,  0, 2, none},     // 226 pub
    {0, 8, 0,  0, 1, none},     // 227 pub
    {0, 1, 0,  0, 1, 4005},     // 228 shop
    {1, 0, 0,  1, 1, none},     // 229 shop
    {0, 2, 0,  0, 1, 4005},     // 230 shop
    {1, 0, 0,  1, 2, none},     // 231 shop
    {0, 8, 0,  0, 1, 4015},     // 232 shop
    {1, 0, 0,  0, 1, none},     // 233 shop
    {0, 0, 0,  0, 1, 4020},     // 234 shop
    {0, 0, 0,  0, 1, none},     // 235 shop
    {0, 0, 0,  0, 1, 4021},     // 236 shop
    {0, 0, 0,  0, 1, none},     // 237 any room
    {0, 0, 0,  0, 1, none},     // 238 shop
    {2, 0, 0,  1, 3, none},     // 239 pub
    {0, 0, 0,  0, 2, none},     // 240 pub
    {2, 0, 0,  0, 1, 4007},     // 241 pub
    {2, 0, 0,  0, 1, 4010},     // 242 pub
    {0, 0, 0,  0, 1, 4008},     // 243 pub
    {0, 0, 0,  0, 1, 4008},     // 244 pub
    {0, 0, 0,  0, 1, 4008},     // 245 pub
    {0, 0, 0,  0, 1, 4009},     // 246 pub
    {2, 0, 0,  1, 2, none},     // 247 pub
    {0, 0, 0,  0, 1, 4011},     // 248 pub
    {0, 0, 0,  2, 1, none},     // 249 pub
    {2, 0, 0,  1, 1, 4010},     // 250 pub
    {0, 0, 0,  1, 2, none},     // 251 pub
    {2, 0, 0,  0, 1, 4002},     // 252 pub
    {0, 0, 0,  0, 1, 4013},     // 253 pub
    {0, 0, 0,  0, 1, 4014},     // 254 pub
    {0, 0, 0,  0, 1, 4015},     // 255 pub
    {0, 1, 0,  0, 1, 4017},     // 256 pub
    {0, 0, 0,  0, 1, 4023},     // 257 pub
    {0, 0, 0,  0, 1, none},     // 258 pub
    {0, 0, 0,  0, 1, 4016},     // 259 pub
    {0, 0, 0,  0, 1, none},     // 260 pub
    {0, 0, 0,  0, 1, none},     // 261 pub
    {0, 0, 0,  0, 1, 4022},     // 262 pub
    {0, 0, 0,  0, 1, none},     // 263 pub
    {0, 6, 0,  0, 1, none},     // 264 secret society
    {2, 0, 0,  1, 9, none},     // 265 secret society
    {1, 0, 0,  0, 8, none},     // 266 secret society
    {2, 0, 0,  0, 7, none},     // 267 secret society
    {1, 0, 0,  0, 6, none},     // 268 secret society
    {0, 3, 0,  0, 5, none},     // 269 secret society
    {1, 0, 0,  0, 4, none},     // 270 secret society
    {0, 1, 0,  0, 3, none},     // 271 secret society
    {2, 0, 0,  0, 2, none},     // 272 secret society
    {1, 0, 0,  0, 1, none},     // 273 secret society
    {3, 0, 0,  0, 1, 4005},     // 274 secret society
    {0, 7, 0,  0, 2, none},     // 275 secret society
    {3, 0, 0,  0, 1, none},     // 276 secret society
    {0, 2, 0,  0, 2, none},     // 277 secret society
    {3, 0, 0,  0, 1, none},     // 278 secret society
    {0, 3, 0,  0, 2, none},     // 279 secret society
    {3, 0, 0,  0, 1, none},     // 280 secret society
    {1, 0, 0,  0, 1, none},     // 281 secret society
    {0, 0, 0,  0, 3, none},     // 282 secret society
    {1, 0, 0,  0, 2, none},     // 283 secret society
    {2, 0, 0,  0, 1, 4021},     // 284 secret society
    {0, 0, 0,  0, 3, none},     // 285 secret society
    {1, 0, 0,  0, 2, none},     // 286 secret society
    {2, 0, 0,  0, 1, none},     // 287 secret society
    {0, 0, 0,  0, 3, none},     // 288 secret society
    {1, 0, 0,  0, 2, none},     // 289 secret society
    {2, 0, 0,  0, 1, none},     // 290 secret society
    {0, 0, 0,  0, 1, none},     // 291 secret society
    {0, 0, 0,  1, 1, 4008},     // 292 secret society
    {0, 0, 0,  1, 1, 4007},     // 293 secret society
    // The curator and Lucy quarrel. The only run whose count skips a step (5, 4, 3, 1): only "above 1"
    // matters, so it is four lines, 294-297, and 297 hands 4006 to the museum.
    {1, 0, 0,  1, 5, none},     // 294 museum
    {2, 0, 0,  0, 4, none},     // 295 museum
    {1, 0, 0,  0, 3, none},     // 296 museum
    {2, 0, 0,  0, 1, 4006},     // 297 museum
    {1, 0, 0,  2, 1, none},     // 298 museum
    {0, 1, 0,  0, 2, none},     // 299 museum
    {1, 0, 0,  0, 1, none},     // 300 museum
    {0, 0, 0,  0, 2, none},     // 301 museum
    {1, 0, 0,  0, 1, none},     // 302 museum
    {0, 1, 0,  0, 2, none},     // 303 pub
    {4, 0, 0,  0, 1, none},     // 304 pub
    {0, 0, 0,  0, 2, none},     // 305 docks
    {1, 0, 0,  2, 1, none},     // 306 docks
    {0, 1, 0,  0, 3, none},     // 307 docks
    {1, 0, 0,  0, 2, none},     // 308 docks
    {1, 0, 0,  0, 1, none},     // 309 docks
    {0, 0, 0,  0, 1, 4015},     // 310 museum
    {1, 0, 0,  2, 1, none},     // 311 docks
    {0, 2, 0,  0, 4, none},     // 312 docks
    {1, 0, 0,  0, 3, none},     // 313 docks
    {0, 6, 0,  0, 2, none},     // 314 docks
    {1, 0, 0,  0, 1, none},     // 315 docks
    {0, 2, 0,  0, 2, none},     // 316 docks
    {1, 0, 0,  0, 1, 4011},     // 317 docks
    {0, 0, 0,  0, 1, 4006},     // 318 docks
    {0, 0, 0,  0, 1, 4010},     // 319 secret society
    {0, 0, 0,  0, 1, 4011},     // 320 secret society
    {0, 0, 0,  0, 1, none},     // 321 docks
    {0, 0, 0,  0, 1, none},     // 322 docks
    {0, 0, 0,  0, 1, none},     // 323 docks
    {0, 0, 0,  1, 1, none},     // 324 docks
    {0, 0, 0,  0, 1, none},     // 325 docks
    {0, 0, 0,  0, 1, none},     // 326 docks
    {0, 0, 0,  0, 1, none},     // 327 unused
    {0, 0, 0,  0, 1, none},     // 328 docks
    {0, 0, 0,  0, 1, none},     // 329 docks
    {0, 2, 0,  1, 2, none},     // 330 pub
    {4, 0, 0,  0, 1, 4020},     // 331 pub
    {2, 0, 0,  1, 1, 4003},     // 332 museum
    {1, 0, 0,  8, 3, none},     // 333 museum
    {0, 1, 0,  0, 2, none},     // 334 museum
    {1, 0, 0,  0, 1, none},     // 335 museum
    {0, 7, 0,  0, 2, none},     // 336 museum
    {1, 0, 0,  0, 1, 4005},     // 337 museum
    {1, 0, 0,  1, 5, none},     // 338 theatre
    {0, 2, 0,  0, 4, none},     // 339 theatre
    {1, 0, 0,  0, 3, none},     // 340 theatre
    {0, 1, 0,  0, 2, none},     // 341 theatre
    {1, 0, 0,  0, 1, 4001},     // 342 theatre
    {5, 0, 0,  4, 3, none},     // 343 pub
    {6, 0, 0,  0, 2, none},     // 344 pub
    {5, 0, 0,  0, 1, 4021},     // 345 pub
    {1, 0, 0,  1, 2, none},     // 346 theatre
    {0, 1, 0,  0, 1, 4001},     // 347 theatre
    {0, 0, 0,  0, 1, none},     // 348 museum
    {1, 0, 0,  2, 1, 4008},     // 349 museum
    // The opened sarcophagus, two lines. The run ends in 4012, not in free play: that code is how the
    // museum gives the necklace (item 97), and without it the story could not go on.
    {0, 0, 0,  2, 2, none},     // 350 museum
    {0, 0, 0,  3, 1, 4012},     // 351 museum
    {0, 0, 0,  0, 1, none},     // 352 museum
    {0, 0, 0,  1, 2, none},     // 353 theatre
    {1, 0, 0,  0, 1, 4002},     // 354 theatre
    {0, 3, 0,  0, 2, none},     // 355 theatre
    {2, 0, 0,  0, 1, none},     // 356 theatre
    {1, 0, 0,  0, 2, none},     // 357 theatre
    {0, 7, 0,  0, 1, none},     // 358 theatre
    {0, 0, 0,  0, 1, none},     // 359 theatre
    {0, 0, 0,  0, 1, none},     // 360 docks
    {0, 0, 0,  0, 4, none},     // 361 secret society
    {3, 0, 0,  0, 3, none},     // 362 secret society
    {0, 3, 0,  0, 2, none},     // 363 secret society
    {3, 0, 0,  0, 1, none},     // 364 secret society
    {2, 0, 0,  0, 1, none},     // 365 theatre
    {2, 0, 0,  8, 2, none},     // 366 theatre
    {1, 0, 0,  1, 1, 4006},     // 367 theatre
    {0, 0, 0,  0, 1, 4007},     // 368 theatre
    {0, 0, 0,  0, 1, 4003},     // 369 theatre
    {0, 0, 0,  0, 2, none},     // 370 secret society
    {3, 0, 0,  0, 1, 4015},     // 371 secret society
    {0, 0, 0,  0, 2, none},     // 372 secret society
    {3, 0, 0,  1, 1, 4016},     // 373 secret society
    {0, 8, 0,  0, 2, none},     // 374 secret society
    {3, 0, 0,  0, 1, none},     // 375 secret society
    {0, 8, 0,  0, 2, none},     // 376 secret society
    {3, 0, 0,  0, 1, none},     // 377 secret society
    {0, 3, 0,  0, 2, none},     // 378 secret society
    {3, 0, 0,  0, 1, 4017},     // 379 secret society
    {0, 0, 0,  2, 1, none},     // 380 secret society
    {0, 0, 0,  0, 2, none},     // 381 secret society
    {3, 0, 0,  0, 1, none},     // 382 secret society
    {0, 0, 0,  0, 2, none},     // 383 secret society
    {3, 0, 0,  0, 1, none},     // 384 secret society
    {0, 0, 0,  0, 2, none},     // 385 secret society
    {3, 0, 0,  0, 1, none},     // 386 secret society
    {0, 1, 0,  0, 2, none},     // 387 secret society
    {3, 0, 0,  0, 1, none},     // 388 secret society
    {0, 2, 0,  0, 2, none},     // 389 secret society
    {3, 0, 0,  0, 1, none},     // 390 secret society
    {0, 1, 0,  0, 2, none},     // 391 secret society
    {3, 0, 0,  0, 1, none},     // 392 secret society
    {0, 3, 0,  0, 2, none},     // 393 secret society
    {3, 0, 0,  0, 1, none},     // 394 secret society
    {0, 2, 0,  0, 2, none},     // 395 secret society
    {3, 0, 0,  0, 1, none},     // 396 secret society
    {0, 3, 0,  0, 2, none},     // 397 bedroom
    {2, 0, 0,  0, 1, none},     // 398 bedroom
    {0, 0, 0,  0, 1, 4003},     // 399 secret society
    {0, 0, 0,  0, 1, 4007},     // 400 grail room
    {0, 0, 0,  0, 1, none},     // 401 grail room
    {0, 0, 0,  1, 1, none},     // 402 shop
    {0, 0, 0,  1, 1, 4002},     // 403 unused
    {0, 0, 0,  1, 3, none},     // 404 theatre
    {1, 0, 0,  0, 2, none},     // 405 theatre
    {1, 0, 0,  2, 1, 4010},     // 406 theatre
    {0, 0, 0,  0, 1, none},     // 407 museum
    {1, 0, 0,  1, 1, 4002},     // 408 end scene
    {2, 0, 0,  1, 1, 4003},     // 409 end scene
    {2, 0, 0,  0, 1, 4004},     // 410 end scene
    {2, 0, 0,  1, 1, 4005},     // 411 end scene
    {0, 0, 0,  0, 1, 4001},     // 412 end scene
    {0, 0, 0,  0, 1, 4013},     // 413 museum
    {1, 0, 0,  0, 1, none},     // 414 docks
    {0, 0, 0,  0, 1, none},     // 415 theatre
    {0, 0, 0,  0, 1, none},     // 416 shop
    {0, 0, 0,  0, 1, 4014},     // 417 docks
    {0, 0, 0,  0, 1, 4004},     // 418 docks
    {0, 0, 0,  0, 1, 4025},     // 419 shop
    {0, 0, 0,  0, 1, none},     // 420 theatre
    {0, 0, 0,  0, 1, none},     // 421 theatre
    {0, 0, 0,  0, 1, none},     // 422 theatre
    {0, 0, 0,  2, 1, none},     // 423 museum
    {0, 0, 0,  1, 1, none},     // 424 secret society
    {0, 0, 0,  0, 3, none},     // 425 boss fight
    {1, 0, 0,  0, 2, none},     // 426 boss fight
    {0, 0, 0,  0, 1, none},     // 427 boss fight
    {0, 0, 0,  1, 2, none},     // 428 boss fight
    {1, 0, 0,  0, 1, 4005},     // 429 boss fight
    {0, 0, 0,  1, 1, 4006},     // 430 any room
    {0, 0, 0,  0, 1, 4008},     // 431 grail room
    {0, 0, 0,  1, 1, 4005},     // 432 basement
    {0, 0, 0,  1, 1, 4005},     // 433 basement
    {0, 0, 0,  1, 1, 4007},     // 434 basement
    {0, 0, 0,  2, 1, none},     // 435 basement
    {0, 0, 0,  0, 1, 4008},     // 436 boss fight
    {0, 0, 0,  0, 1, 4007},     // 437 boss fight
    {0, 0, 0,  0, 1, none},     // 438 basement
    {0, 0, 0,  1, 2, none},     // 439 boss fight
    {1, 0, 0,  0, 1, 4005},     // 440 boss fight
    {0, 0, 0,  0, 1, 4009},     // 441 boss fight
    {0, 0, 0,  0, 1, 4009},     // 442 boss fight
    {0, 0, 0,  1, 1, none},     // 443 pub
    {0, 0, 0,  0, 1, 4006},     // 444 boss fight
    {0, 0, 0,  1, 2, none},     // 445 boss fight
    {1, 0, 0,  0, 1, 4005},     // 446 boss fight
    {0, 0, 0,  0, 3, none},     // 447 boss fight
    {0, 0, 0,  0, 2, none},     // 448 boss fight
    {0, 0, 0,  0, 1, 4007},     // 449 boss fight
    {0, 0, 0,  2, 1, 4007},     // 450 end scene
    {1, 0, 0,  1, 1, 4008},     // 451 end scene
    {2, 0, 0,  1, 2, none},     // 452 end scene
    {0, 1, 0,  1, 1, 4006},     // 453 end scene
}};
// clang-format on

}  // namespace game
