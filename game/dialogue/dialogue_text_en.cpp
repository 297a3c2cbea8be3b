// English subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// Holds the English wording of the dialogue as a compile-time table in which a row's number is
// simply its position. The literals are gathered into a private array whose length is deduced from
// the list, that length is checked against the shared row count, and the array is then copied into
// the public table. The trailing numbers are comments the compiler ignores, so they must be kept
// in step by hand. Rows such as "NOT IN USE" and "FREE" still hold their places: deleting row 89
// would move "Grandpa's Templar friends..." from 90 to 89 and shift every later row too.
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                    // 0
    "I don't think so.",                                                                             // 1
    "No.",                                                                                           // 2
    "Nope.",                                                                                         // 3
    "Why?",                                                                                          // 4
    "Nah.",                                                                                          // 5
    "That didn't work.",                                                                             // 6
    "Pass.",                                                                                         // 7
    "That makes no sense.",                                                                          // 8
    "Never.",                                                                                        // 9
    "Nice try, but no.",                                                                             // 10
    "My travel fishbowl. Zara hates it, but rules are rules.",                                       // 11
    "Zara's too quick! I need something to keep her busy first.",                                    // 12
    "Sorry, Zara, you'll have to live in the bowl for a while.",                                     // 13
    "The hunters left their crossbow behind. Careless of them.",                                     // 14
    "Come on, Zara. We're going home to the castle!",                                                // 15
    "My mirror. Still no reflection. I keep checking, just in case.",                                // 16
    "Someone's knocking... from inside my coffin?",                                                  // 17
    "Gotcha! One zombie rat, caged and grumpy.",                                                     // 18
    "Excuse me? Who are you, and what are you doing in my flat?",                                    // 19
    "That's Vimble, Dracula's grandson! Shoot him!",                                                 // 20
    "You missed, you idiot! Run for it!",                                                            // 21
    "What just happened?",                                                                           // 22
    "My take-away bag from last night. There's still a raw steak in it!",                            // 23
    "Franco? What are you doing in my coffin?",                                                      // 24
    "I came to take you home, sir. But some hooded visitors got here first.",                        // 25
    "How do I get you out of there?",                                                                // 26
    "The chains are held by a heavy lock, sir. You'll have to break it. Or shoot it.",               // 27
    "The organ needs a piano roll to play anything decent.",                                         // 28
    "Who locked you in there?",                                                                      // 29
    "Hunters, sir. Hooded, armed and very rude. They didn't even wipe their feet.",                  // 30
    "Paris by night. Even the cats here are snobs.",                                                 // 31
    "Master Vimble, thank you! Your grandfather is dying and wants you home.",                       // 32
    "Home? He banished me after the sunlamp incident!",                                              // 33
    "He has forgiven you, sir. Dying makes him generous. Bring your fish.",                          // 34
    "Zara's plate. Whatever is on it, she wants more.",                                              // 35
    "Dinner is served, Zara!",                                                                       // 36
    "Put my hand in there? Zara bites. Hard.",                                                       // 37
    "The aquarium is empty. It's much too quiet in here now.",                                       // 38
    "A wooden stake, stuck right in Zara's aquarium. I'll have that.",                               // 39
    "Franco, remind me who you are again?",                                                          // 40
    "Your grandfather's butler, sir. For three hundred years. I used to change your nappies.",       // 41
    "So grandpa has really lifted my banishment?",                                                   // 42
    "He has, sir. The sunlamp incident is forgiven. Mostly.",                                        // 43
    "How do I get past that security gate?",                                                         // 44
    "It takes three ancient keys, sir. The master keeps one on his cat's collar.",                   // 45
    "Tell me more about the cat.",                                                                   // 46
    "Slayer lives in the study. She hates everyone, bats most of all.",                              // 47
    "Ancient cheese. It's older than grandpa and smells worse.",                                     // 48
    "Grandpa's re-animator. No power, and the crank that runs it is missing.",                       // 49
    "Sorry, Zara, you'll have to live in the bowl for a while.",                                     // 50
    "Better make myself scarce.",                                                                    // 51
    "Thank you for the jewels, darling. You may adore me from a distance.",                          // 52
    "Grandpa's undead servants. Hard workers. Not much going on upstairs, though.",                  // 53
    "A miniature tree. Grandpa calls it a bonsai. I call it a bush with ambition.",                  // 54
    "That maid swatted me away! She takes her job far too seriously.",                               // 55
    "Excuse me! That armour over there is absolutely filthy!",                                       // 56
    "A piano roll. It plays grandpa's favourite funeral march.",                                     // 57
    "Zara and that cat? I don't think they'd get along.",                                            // 58
    "In ancient Egypt cats were worshipped as gods. This one hasn't forgotten.",                     // 59
    "That crown on the chandelier is a job for a bat.",                                              // 60
    "That crown on the chandelier is a job for a bat.",                                              // 61
    "Hmm. A puzzle.",                                                                                // 62
    "Grandpa on holiday. The only vampire who sunbathes by moonlight.",                              // 63
    "A picture of all the people who hate grandpa. It's a very big picture.",                        // 64
    "Grandpa on holiday. The only vampire who sunbathes by moonlight.",                              // 65
    "Grandpa on holiday. The only vampire who sunbathes by moonlight.",                              // 66
    "Grandpa on holiday. The only vampire who sunbathes by moonlight.",                              // 67
    "Eww. No way.",                                                                                  // 68
    "Grandpa's old planetarium. It has every planet, but no sun. Obviously.",                        // 69
    "A statue of some old king. Grandpa probably bit him.",                                          // 70
    "A pair of bellows. They blow air out, or suck things in.",                                      // 71
    "Look at that! The cat has a key on her collar!",                                                // 72
    "That cat won't let me anywhere near the cage.",                                                 // 73
    "A stuffed boar head. Heavy, dusty and still looks annoyed.",                                    // 74
    "Nobody has dusted in here for a century.",                                                      // 75
    "This armour is so shiny I could see myself in it. If I had a reflection.",                      // 76
    "That's a lot of dust. If only I could collect it somehow.",                                     // 77
    "The poor thing inked the whole aquarium black.",                                                // 78
    "Hello, little octopus! Knock knock!",                                                           // 79
    "The wig is black now. Very gothic.",                                                            // 80
    "Huh. Didn't expect that.",                                                                      // 81
    "Hey! Smoke break's over! Get back to work!",                                                    // 82
    "Best leave him alone. Breaks are sacred to zombies.",                                           // 83
    "Fireflies! Zara loves glowing snacks.",                                                         // 84
    "Zara! They're using you as a night light! Hang in there, girl.",                                // 85
    "A statue of one of grandpa's old Templar friends. He's gone a bit stiff.",                      // 86
    "Grandpa's royal wig. It would look great on me.",                                               // 87
    "Don't you dare touch my wig, boy!",                                                             // 88
    "FREE",                                                                                          // 89
    "Grandpa's Templar friends, each holding something in a bowl. Odd hobby.",                       // 90
    "The wizard's staff is stuck fast in his stone hand.",                                           // 91
    "Welcome, young man! A suit? A dress? I don't judge.",                                           // 92
    "Do you sell robes? Long, hooded, slightly sinister?",                                           // 93
    "No robes, sorry. But bring me some fabric and I'll sew you one.",                               // 94
    "Ooh. Shiny.",                                                                                   // 95
    "Anything else I can do for you, dear?",                                                         // 96
    "Halt! Who goes there?",                                                                         // 97
    "I'm Vimble, Dracula's grandson.",                                                               // 98
    "Only the master of this castle may pass.",                                                      // 99
    "Grandpa's ill. I'm kind of standing in for him.",                                               // 100
    "Nice try. I know my master when I see him.",                                                    // 101
    "Oh yeah? Describe him.",                                                                        // 102
    "The master wears a magnificent wig and carries a glowing staff. You have neither.",             // 103
    "Could you sharpen this old knife for me?",                                                      // 104
    "Sure. I sharpen knives between sausages.",                                                      // 105
    "There you go. Sharp enough to slice a shadow.",                                                 // 106
    "Thanks! That'll come in handy.",                                                                // 107
    "FREE",                                                                                          // 108
    "My old re-animator! I used to bring dead flies back to life with it.",                          // 109
    "A zombie rat. Still squeaks, just a bit less alive.",                                           // 110
    "This piano roll is broken beyond repair.",                                                      // 111
    "A bird cage. Empty, unless you count the smell.",                                               // 112
    "The key Franco told me about!",                                                                 // 113
    "A bone. I hope it belonged to nobody I knew.",                                                  // 114
    "An iron maiden. Grandpa calls it his hug machine.",                                             // 115
    "A piano roll with lots of extra holes. That should make an interesting tune.",                  // 116
    "Oops. The bone snapped.",                                                                       // 117
    "Grandpa's walking stick. Long and sturdy.",                                                     // 118
    "FREE",                                                                                          // 119
    "Could you make a robe out of this sailcloth?",                                                  // 120
    "Sailcloth? I've worked with worse. Give me a moment.",                                          // 121
    "Here's your robe, dear. No charge.",                                                            // 122
    "Free? Really?",                                                                                 // 123
    "You remind me of a boy I knew as a girl. Pale, sharp teeth, lived in a castle...",              // 124
    "Er... never heard of him.",                                                                     // 125
    "He bit me once. I still have the lovely scars.",                                                // 126
    "Look at the time! Bye!",                                                                        // 127
    "The lever is missing. I need something long and sturdy to fit in here.",                        // 128
    "There's a secret passage behind that gate.",                                                    // 129
    "A raven. A dark omen. Or just a bird with bad manners.",                                        // 130
    "Shoo! Shoo! Go and bother someone else!",                                                       // 131
    "A hotdog wagon. The smell could wake the dead. It woke me.",                                    // 132
    "Grandpa's royal wig. It would look great on me.",                                               // 133
    "Touch that wig and I'll banish you for another hundred years!",                                 // 134
    "The tailor's sign: “Stitches while you wait.”",                                                 // 135
    "A slab of meat. Raw and juicy, just how I like it.",                                            // 136
    "Hello? Is someone in my coffin?",                                                               // 137
    "It's me, Franco! Please get me out, sir. It smells of socks in here.",                          // 138
    "Grandpa? You look terrible. Are you sick?",                                                     // 139
    "Hunters poisoned the master, sir. Unless he drinks from the Grail, he'll die before sunrise.",  // 140
    "Fetch me the Grail, boy. It's in the vault. I'd go myself, but my hip...",                      // 141
    "Follow me, Master Vimble. I'll show you the vault.",                                            // 142
    "Grandpa, are you getting... older?",                                                            // 143
    "I found a grey hair this morning. In my ear! I'm mortal now, boy.",                             // 144
    "How did this happen?",                                                                          // 145
    "Someone swapped my evening blood for garlic juice. I drank the whole glass.",                   // 146
    "Could I borrow your wig?",                                                                      // 147
    "My royal wig? Not in a thousand years.",                                                        // 148
    "How do I prove I'm the master?",                                                                // 149
    "The master wears a magnificent wig and carries a glowing staff. You have neither.",             // 150
    "Grandpa, do you know anything about a glowing staff?",                                          // 151
    "My old staff? The wizard on the balcony has been holding it for centuries.",                    // 152
    "Behold! The master's staff!",                                                                   // 153
    "Broken, and it doesn't glow. Neither do you. Make it glow and I'll forget the wig.",            // 154
    "Behold! A glowing staff! Now do I look like the master?",                                       // 155
    "The glowing staff! Never mind the wig, master. You've shrunk, that's all. Pass!",               // 156
    "Grandpa, you look awful.",                                                                      // 157
    "Thank you. I've aged forty years since lunch.",                                                 // 158
    "Can I help you somehow?",                                                                       // 159
    "Fetch the Grail. And stop asking questions. It's exhausting.",                                  // 160
    "About that wig...",                                                                             // 161
    "Still no. I'm dying, not senile.",                                                              // 162
    "Where are the other keys for the gate?",                                                        // 163
    "One is in the city museum. I lent it to them in 1743. The other... no idea.",                   // 164
    "I got the key from the cat!",                                                                   // 165
    "Splendid, sir. Only two more to go.",                                                           // 166
    "Grandpa says a key is in the city museum. How do I get to town?",                               // 167
    "Through the secret passage in the dungeon, sir. It comes out right in town.",                   // 168
    "Franco, what does the diary say about the thing behind the vault door?",                        // 169
    "That's Poppy, sir. The master's pet octopus. He guards the Grail and eats visitors.",           // 170
    "The diary says he can't resist his favourite chew toy. Sadly, it was stolen years ago.",        // 171
    "Grandpa, you look even worse.",                                                                 // 172
    "Hmm? Who's there? Is it sunrise already? Tell the sun to wait.",                                // 173
    "Tell me again how it happened?",                                                                // 174
    "Garlic juice... in my blood... those hunters... zzz...",                                        // 175
    "Grandpa, there's a giant octopus guarding the Grail!",                                          // 176
    "Poppy? Don't hurt my little Poppy. He's a sweetheart once he's got his chew toy.",              // 177
    "Grandpa, may I borrow your wig now?",                                                           // 178
    "Bring me the Grail and you can have anything you like... zzz...",                               // 179
    "This is the vault, sir. Sadly, the master has forgotten the combination.",                      // 180
    "Five buttons? Easy.",                                                                           // 181
    "Oops. Now there's a gate. With three keyholes.",                                                // 182
    "I'll go and read the master's diary, sir. Please don't touch anything else.",                   // 183
    "Master, the Grail is our only hope. But you're far too weak to fetch it.",                      // 184
    "Then send someone. Anyone! Who do we have?",                                                    // 185
    "There's only your grandson, master. The one you banished to Paris.",                            // 186
    "Him? He sleeps till sunset and eats with his fingers.",                                         // 187
    "He is family, master. And the only vampire left who isn't you.",                                // 188
    "Fine. Fetch him, Franco. And hurry, I can feel a wrinkle coming.",                              // 189
    "I need all three keys to open this gate.",                                                      // 190
    "I have to stop that thieving bird.",                                                            // 191
    "Now the buttons. Five of them, and only one right order.",                                      // 192
    "Now the buttons. Five of them, and only one right order.",                                      // 193
    "Wrong order. The door didn't even budge.",                                                      // 194
    "Yikes! What's that?",                                                                           // 195
    "Shoo! Shoo! Go and bother someone else!",                                                       // 196
    "I'm not going near that Grail while he's watching me.",                                         // 197
    "Grandpa's asleep. He won't miss his wig for a little while.",                                   // 198
    "A book of cocktail recipes. “Bloody Mary, hold the Mary.”",                                     // 199
    "Hmm. Nothing happened. I must have got something wrong.",                                       // 200
    "The servants only do what they're told. Exactly what they're told, nothing more.",              // 201
    "I'd better leave that with the Templar.",                                                       // 202
    "A broken staff. It still tingles with a bit of magic.",                                         // 203
    "Zara is glowing! Come here, my little night light.",                                            // 204
    "Poor fellow. He's been waiting for his lawyer for a very long time.",                           // 205
    "Hey, I know you lot! What are you doing in grandpa's dungeon?",                                 // 206
    "Scribbles on the wall: “Day 3,412. Still no lawyer.”",                                          // 207
    "Ow, my head! They took my staff... and Zara!",                                                  // 208
    "Here, kitty kitty!",                                                                            // 209
    "Hot sausages, ten pence! Fresh as yesterday!",                                                  // 210
    "I'd love one, but I haven't got a penny.",                                                      // 211
    "I've got a coupon for a free sausage!",                                                         // 212
    "A coupon! Lucky you. One sausage, coming up!",                                                  // 213
    "Who goes there? Password!",                                                                     // 214
    "Crows fly backwards at midnight.",                                                              // 215
    "Only when the cheese is blue. And?",                                                            // 216
    "Mind your feet, danger is near.",                                                               // 217
    "Correct! But the meeting's off tonight. The boss has a cold.",                                  // 218
    "Again? Fine, I'll go home and polish my stakes.",                                               // 219
    "I hope that was the rest of the password.",                                                     // 220
    "Crows fly backwards at midnight.",                                                              // 221
    "Only when the cheese is blue.",                                                                 // 222
    "And the stake is in the post.",                                                                 // 223
    "Wrong! The last part has changed. Go away.",                                                    // 224
    "Changed? Since when? Nobody ever tells me anything!",                                           // 225
    "Hooded guys and secret passwords. Those must be the hunters!",                                  // 226
    "I have to get inside that building.",                                                           // 227
    "Excuse me, I still haven't had my free sausage.",                                               // 228
    "That blasted bird!",                                                                            // 229
    "Excuse me, I still haven't had my free sausage.",                                               // 230
    "That bird will ruin me! I can't give away another one!",                                        // 231
    "Just one more. Trust me, this time it's different.",                                            // 232
    "Sorry, only one free sausage per customer.",                                                    // 233
    "This time I'm ready.",                                                                          // 234
    "Right. Let's try that sausage again.",                                                          // 235
    "This time I'm ready.",                                                                          // 236
    "An empty sign post. I wonder who took the sign. Oh, right. Me.",                                // 237
    "A number 8, just like the hideout door. That should confuse a few hoods.",                      // 238
    "Password?",                                                                                     // 239
    "Er... crows fly backwards at midnight?",                                                        // 240
    "Only when the cheese is blue.",                                                                 // 241
    "Wrong! No password, no entry.",                                                                 // 242
    "I, um... forgot the last part.",                                                                // 243
    "Swordfish?",                                                                                    // 244
    "Three monkeys in a trench coat?",                                                               // 245
    "Mind your feet, danger is near.",                                                               // 246
    "Password accepted. But members wear robes. Come back when you're wearing one.",                 // 247
    "Couldn't you make an exception, just this once?",                                               // 248
    "Where do I get a robe? Maybe the tailor in town could make me one.",                            // 249
    "Password accepted. But members wear robes. Come back when you're wearing one.",                 // 250
    "Look! I'm wearing my robe.",                                                                    // 251
    "Come in, brother.",                                                                             // 252
    "A number 8 sign. The hideout door has one just like it.",                                       // 253
    "An old knife. Too blunt to cut butter.",                                                        // 254
    "A ladle. Good for soup, or anything else you need to scoop.",                                   // 255
    "“No vampires allowed.” Pfft. Who's going to check?",                                            // 256
    "Uh-oh. That guy is staring at my fangs.",                                                       // 257
    "Maybe I'll just stay away from that pub.",                                                      // 258
    "Extra hot sauce. For people who have no taste buds left.",                                      // 259
    "The Golden Garlic. A charming name for a pub, if you're not a vampire.",                        // 260
    "The Royal Theatre. Home of the famous Miss Barbette.",                                          // 261
    "A poster for tonight's show.",                                                                  // 262
    "The theatre is closed. Locked up tight.",                                                       // 263
    "I hope I didn't tell them too much.",                                                           // 264
    "Boss, the scouts are back. The castle is barely guarded.",                                      // 265
    "Excellent. With the old bat dying, his castle is ours.",                                        // 266
    "And the treasure, boss?",                                                                       // 267
    "Especially the treasure. We strike soon.",                                                      // 268
    "Ooh, is that a blueprint of the castle?",                                                       // 269
    "Who are you?",                                                                                  // 270
    "The new guy! New member, new robe. See?",                                                       // 271
    "Welcome, new guy! Snacks are on Thursdays.",                                                    // 272
    "Enough chit-chat!",                                                                             // 273
    "Hands off the holy relic!",                                                                     // 274
    "Is guard duty fun?",                                                                            // 275
    "I stand here all night holding a mace. My mum thinks I'm a dentist.",                           // 276
    "So what is this society all about?",                                                            // 277
    "We hunt vampires. Well, mostly we hold meetings about hunting vampires.",                       // 278
    "Is that a rubber duck?",                                                                        // 279
    "It's the holy relic! It tames the beast that guards the Grail.",                                // 280
    "Hey! Get away from that box!",                                                                  // 281
    "Look, boss. There's a secret passage right here.",                                              // 282
    "Brilliant! Mark it!",                                                                           // 283
    "The new guy's a genius!",                                                                       // 284
    "And the guards patrol along here. Every hour.",                                                 // 285
    "Guards? What guards?",                                                                          // 286
    "Write it down!",                                                                                // 287
    "And this is where Dracula sleeps.",                                                             // 288
    "In the broom cupboard?",                                                                        // 289
    "Vampires are weird, boss.",                                                                     // 290
    "Um... this bit here is very important too. Trust me.",                                          // 291
    "An ancient key! One of the three!",                                                             // 292
    "I hope I didn't tell them too much.",                                                           // 293
    "Lucy! Your people cracked my priceless urn!",                                                   // 294
    "My crew? We handle everything with love.",                                                      // 295
    "I'm writing to your head office. Your firm will be blacklisted!",                               // 296
    "Write that letter, George, and you'll regret it.",                                              // 297
    "Ha! Too late. The letter is already in the post.",                                              // 298
    "What if Lucy finds out about your letter?",                                                     // 299
    "Impossible. It's safely at the post office.",                                                   // 300
    "An ancient key. Grandpa's vault gate needs three of these.",                                    // 301
    "No touching!",                                                                                  // 302
    "Lucy, the museum man is writing to your head office. He wants you blacklisted!",                // 303
    "George? He's all talk. Without proof nobody will listen to him.",                               // 304
    "George's letter is right there in the mail!",                                                   // 305
    "Hands off the mail! Sadie, watch him.",                                                         // 306
    "Caught anything today?",                                                                        // 307
    "Only a cold.",                                                                                  // 308
    "The fish won't bite today. Not without a hook, anyway.",                                        // 309
    "A coupon for a free sausage! Lucky me.",                                                        // 310
    "Careful, Sadie bites. She guards the post better than I do.",                                   // 311
    "Fancy a hotdog?",                                                                               // 312
    "A plain hotdog? No, thanks.",                                                                   // 313
    "What's wrong with it?",                                                                         // 314
    "I only eat them with plenty of hot sauce. The hotter the better.",                              // 315
    "How about a very hot hotdog?",                                                                  // 316
    "Now we're talking! Mmm... HOT! Water! I need water!",                                           // 317
    "George's letter of complaint to Lucy's head office. Lucy should see this.",                     // 318
    "A spiked mace. Good for smashing things. Pottery, for example.",                                // 319
    "A fishing rod. No hook, though.",                                                               // 320
    "Good girl, Sadie.",                                                                             // 321
    "Nothing here but undelivered letters.",                                                         // 322
    "A barrel of sticky tar. I'd need something to scoop it with.",                                  // 323
    "A spoonful of tar in my pocket. Lovely.",                                                       // 324
    "This old knife is too blunt to cut anything.",                                                  // 325
    "Dark, cold water. I bet there are fish down there.",                                            // 326
    "FREE",                                                                                          // 327
    "A love letter, floating in the water. Someone got dumped.",                                     // 328
    "The sail is tied up tight. I'd need something sharp to cut it loose.",                          // 329
    "Here's your proof. His letter of complaint.",                                                   // 330
    "That weasel! Boys, grab your crowbars. We're going to the museum!",                             // 331
    "There he is. Boys, make it look like an accident.",                                             // 332
    "My museum! My urn! My dignity!",                                                                // 333
    "They've gone. You can come out now.",                                                           // 334
    "I can't! I'm stuck! Get me out of this urn!",                                                   // 335
    "Shall I look after this key while you're... indisposed?",                                       // 336
    "Yes, yes, take it! Just get me out!",                                                           // 337
    "At last, the delivery boy! Where are Miss Barbette's jewels?",                                  // 338
    "Jewels? I'm not the delivery boy.",                                                             // 339
    "No jewels, no show. So, have you got them or not?",                                             // 340
    "Not on me, no. I'll be right back... eventually.",                                              // 341
    "And don't come back without them!",                                                             // 342
    "Not you again! Miss Barbette doesn't meet admirers.",                                           // 343
    "But I've written her ninety-nine letters!",                                                     // 344
    "Letters aren't jewels, darling. Shoo!",                                                         // 345
    "You again? Have you brought the jewels this time?",                                             // 346
    "Not on me, no. I'll be right back... eventually.",                                              // 347
    "A recess shaped like an ankh. The part that fits here is missing.",                             // 348
    "I'm going straight to the police!",                                                             // 349
    "A real mummy! And a necklace.",                                                                 // 350
    "I hope it isn't cursed.",                                                                       // 351
    "A mummy. He looks better than grandpa does right now.",                                         // 352
    "Here are the jewels. Fresh from the museum.",                                                   // 353
    "Oh! These are even finer than I remembered. Come in, then.",                                    // 354
    "Miss Barbette, do you know a fellow called Andrew?",                                            // 355
    "The one who writes me letters every day? Darling, I use them to light the stove.",              // 356
    "Darling, that hair! Let me cut it into something modern.",                                      // 357
    "No, thanks! But I might bring you something else to cut.",                                      // 358
    "A big iron hook. Good for catching fish. Or pirates.",                                          // 359
    "A love letter. No name on it, but it's dripping with passion. And seawater.",                   // 360
    "Andrew, I've got a letter for you. From Miss Barbette!",                                        // 361
    "But... it isn't signed.",                                                                       // 362
    "She's shy!",                                                                                    // 363
    "If only it smelled of her perfume. Then I'd believe it.",                                       // 364
    "Hands off my perfume, darling. It costs more than you do.",                                     // 365
    "Eek! A rat! A zombie rat! Victoria!",                                                           // 366
    "Not another one. This old theatre is full of them. Stand back!",                                // 367
    "Miss Barbette's perfume. It smells of roses and money.",                                        // 368
    "A crank. It must fit some old machine.",                                                        // 369
    "Andrew, I've got a letter for you. From Miss Barbette!",                                        // 370
    "Mmm, her perfume! It really is from her!",                                                      // 371
    "Here, try this wig. Black and fancy, just the way Barbette likes it.",                          // 372
    "I look ravishing!",                                                                             // 373
    "What are you waiting for? Go to her!",                                                          // 374
    "Looking like this? First I need to do something about my looks.",                               // 375
    "What are you waiting for? Go to her!",                                                          // 376
    "Not before she answers my letters.",                                                            // 377
    "So why are you still here?",                                                                    // 378
    "You're right! Barbette, here I come!",                                                          // 379
    "Finally, he's gone.",                                                                           // 380
    "How about this wig? It would suit you.",                                                        // 381
    "That's a dead animal!",                                                                         // 382
    "How about this wig? It would suit you.",                                                        // 383
    "Black, yes, but that cut went out of fashion two hundred years ago.",                           // 384
    "How about this stylish wig, then?",                                                             // 385
    "Stylish, but white? Barbette only likes dark, mysterious men.",                                 // 386
    "Wouldn't you rather be doing something else?",                                                  // 387
    "I'd rather be with Miss Barbette. But she won't see me.",                                       // 388
    "What are we here for again?",                                                                   // 389
    "We hunt vampires. Well, mostly we hold meetings about hunting vampires.",                       // 390
    "Tell me about Miss Barbette.",                                                                  // 391
    "The star of the theatre! I write to her every day, but she never writes back.",                 // 392
    "Did Miss Barbette ever write back?",                                                            // 393
    "Not yet. The post must be slow. For three years now.",                                          // 394
    "Why do you keep staring into that mirror?",                                                     // 395
    "I'm practising my charming face. But my hair... I need a fancy wig before she sees me.",        // 396
    "I got the security gate open, Grandpa!",                                                        // 397
    "Splendid! Now the buttons, in the right order. Which order? I'm old, not a notebook.",          // 398
    "The holy relic. Squeak!",                                                                       // 399
    "Look what I've got, Poppy! Fetch!",                                                             // 400
    "A giant octopus guarding the Grail. Eight arms, zero chance.",                                  // 401
    "Too fast for the cage!",                                                                        // 402
    "FREE",                                                                                          // 403
    "Could you give this wig a modern touch?",                                                       // 404
    "Leave it to me.",                                                                               // 405
    "Voilà! Très chic.",                                                                             // 406
    "The urn is broken. Oops.",                                                                      // 407
    "Drink, master. Master Vimble has brought you the Grail.",                                       // 408
    "I'm young again! Mighty again! Franco, my royal wig!",                                          // 409
    "Wait. Where is my wig? WHERE IS MY WIG?",                                                       // 410
    "Vimble!!!",                                                                                     // 411
    "Er, I think I forgot something in the city. Bye!",                                              // 412
    "An ankh, the ancient Egyptian symbol of life. Handy for a vampire.",                            // 413
    "Don't feed my dog, young man!",                                                                 // 414
    "Cheese in a theatre? Must be for all the ham actors.",                                          // 415
    "I need a trap for that bird. Something sticky.",                                                // 416
    "Shoo! Shoo! Go and bother someone else!",                                                       // 417
    "Fishing without a hook? Well, let's try anyway.",                                               // 418
    "The museum has a new exhibit.",                                                                 // 419
    "A mannequin. The best-dressed person in the room.",                                             // 420
    "This mannequin has perfect posture. Stiff competition.",                                        // 421
    "The mannequin never laughs at my jokes. Tough crowd.",                                          // 422
    "That's the last key! Back to the castle.",                                                      // 423
    "While they're busy, I'll have a look around.",                                                  // 424
    "Poppy! Give me the Grail!",                                                                     // 425
    "Grrrblblbl!",                                                                                   // 426
    "Swords, axes, a rubber duck... He's seriously armed.",                                          // 427
    "Poppy, be a good boy and hand it over!",                                                        // 428
    "Grrrblblbl!",                                                                                   // 429
    "Let go of the Grail, Poppy! It's not a toy!",                                                   // 430
    "He took the Grail! Come back here!",                                                            // 431
    "Poppy! Drop that Grail!",                                                                       // 432
    "Poppy, come back here!",                                                                        // 433
    "Please, Poppy, give me the Grail! I'll never call you calamari again!",                         // 434
    "Please stop running! I'm too old for this. Well, a hundred and twelve.",                        // 435
    "No more weapons! What are you going to throw at me now?",                                       // 436
    "Got it! Vimble one, octopus nil!",                                                              // 437
    "Wrong way. I've been here before.",                                                             // 438
    "Poppy! Grandpa will be very disappointed in you!",                                              // 439
    "Grrrblblbl!",                                                                                   // 440
    "Ha! Missed me!",                                                                                // 441
    "Missed again! Eight arms and not one can aim.",                                                 // 442
    "Evening! A glass of your finest red, please. Very red.",                                        // 443
    "Last chance, Poppy. Give me the Grail!",                                                        // 444
    "Please, Poppy, give me the Grail! I'll never call you calamari again!",                         // 445
    "Grrrblblbl!",                                                                                   // 446
    "The Grail! I've got it at last!",                                                               // 447
    "Nobody out-flaps Vimble!",                                                                      // 448
    "Hold on, Grandpa. I'm coming home!",                                                            // 449
    "Grandpa! I've got the Grail!",                                                                  // 450
    "Well done, Master Vimble! Just in time.",                                                       // 451
    "Hmm? Who's there? Is it sunrise already? Tell the sun to wait.",                                // 452
    "Grandpa, you look awful.",                                                                      // 453
});

// The length of kRows comes from the list itself, so a dropped or extra line changes size() and
// stops the build here; with rows 0 to 453 the count has to be 454. Had the array been declared
// with a fixed size instead, a missing line would have compiled and left an empty view at the end.
// Only the number of rows is checked: swapping two lines, or dropping one and adding another
// elsewhere, still passes while subtitles move to the wrong rows. A comma lost between two lines
// joins their literals into one row, which this does catch.
static_assert(kRows.size() == kDialogueRowCount, "one English text for every dialogue row");

}  // namespace

// The copy compiles only when both arrays have the same length, since std::array types of
// different sizes don't convert to each other; the assertion above reports that mismatch in
// readable words first. Only the views are copied, not the characters, and they point at string
// literals, which live as long as the program, so callers may keep a view without owning anything.
// As kRows is constexpr, the table is filled in before any run-time initialisation and can be read
// from other static initialisers. A const at namespace scope is local to its file unless an
// earlier declaration makes it extern.
const std::array<std::string_view, kDialogueRowCount> kDialogueTextEnglish = kRows;

}  // namespace game
