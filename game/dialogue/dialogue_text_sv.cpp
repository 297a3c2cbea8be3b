// Swedish subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly.
// Quotations use ” on both sides.
//
// The hints, labels and caption use these words too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to it.
// Item words as the item names give them; place words for the hotspot names to follow:
//   crossbow armborst (laddat / oladdat), wooden stake träpåle, piece of meat köttbit,
//   fishbowl fiskskål (travel fishbowl resefiskskål), bellows blåsbälg, ankh ankh,
//   boar head vildsvinshuvud, bird cage fågelbur, crown krona, miniature tree miniatyrträd,
//   love letter kärleksbrev (perfumed: parfymerat), staff stav (trasig / lagad / lysande),
//   chew toy tuggleksak, skeleton / moon / sun key skelettnyckel / månnyckel / solnyckel,
//   zombie rat zombieråtta, wig peruk (fancy wig flott peruk, black wig svart peruk),
//   crank vev, piano roll pianorulle (pierced: hålslagen), hot sauce stark sås, bone ben
//   (broken: brutet), ladle slev, number 8 sign skylt med nummer 8, knife kniv (gammal /
//   vass), walking stick käpp, coupon kupong, tar tjära, sailcloth segelduk, robe kåpa,
//   necklace halsband, spiked mace spikklubba, bottle of perfume parfymflaska,
//   letter of complaint klagobrev, hotdog varmkorv (very hot: riktigt stark varmkorv),
//   fishing rod fiskespö (with hook: med krok), hook krok, the Grail Graalen.
//   castle slottet, bedroom sovrummet, hallway hallen, study arbetsrummet, balcony balkongen,
//   dungeon fängelsehålan, vault valvet, security gate säkerhetsgallret, coffin kista,
//   aquarium akvariet, organ orgeln, re-animator återupplivaren, iron maiden järnjungfrun,
//   pub puben (the Golden Garlic: Gyllene Vitlöken), hideout door gömställets dörr,
//   tailor skräddaren, sausage seller korvförsäljaren, museum museet, theatre teatern
//   (Kungliga teatern), docks hamnen, post office postkontoret, secret society hemliga
//   sällskapet, holy relic den heliga reliken, mannequin skyltdocka.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long: the table is read by row number.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                          // 0
    "Det tror jag inte.",                                                                                  // 1
    "Nej.",                                                                                                // 2
    "Nej.",                                                                                                // 3
    "Varför?",                                                                                             // 4
    "Nä.",                                                                                                 // 5
    "Det fungerade inte.",                                                                                 // 6
    "Nehej.",                                                                                              // 7
    "Det är ju helt orimligt.",                                                                            // 8
    "Icke.",                                                                                               // 9
    "Snyggt försök, men nej.",                                                                             // 10
    "Min resefiskskål. Zara hatar den, men regler är regler.",                                             // 11
    "Zara är för snabb! Jag måste sysselsätta henne med något först.",                                     // 12
    "Förlåt, Zara, du får bo i skålen ett tag.",                                                           // 13
    "Jägarna lämnade sitt armborst kvar. Slarvigt av dem.",                                                // 14
    "Kom nu, Zara. Vi åker hem till slottet!",                                                             // 15
    "Min spegel. Fortfarande ingen spegelbild. Jag kollar ändå, för säkerhets skull.",                     // 16
    "Någon knackar... inifrån min kista?",                                                                 // 17
    "Fast du är! En zombieråtta, inburad och sur.",                                                        // 18
    "Ursäkta? Vilka är ni, och vad gör ni i min lägenhet?",                                                // 19
    "Det är Vimble, Draculas barnbarn! Skjut honom!",                                                      // 20
    "Du missade, din idiot! Spring!",                                                                      // 21
    "Vad var det som hände?",                                                                              // 22
    "Min hämtmatspåse från i går kväll. Det ligger fortfarande en rå biff i den!",                         // 23
    "Franco? Vad gör du i min kista?",                                                                     // 24
    "Jag kom för att hämta hem er, herrn. Men några kåpklädda besökare hann hit först.",                   // 25
    "Hur får jag ut dig därifrån?",                                                                        // 26
    "Kedjorna hålls av ett tungt lås, herrn. Ni får bryta upp det. Eller skjuta sönder det.",              // 27
    "Orgeln behöver en pianorulle för att spela något vettigt.",                                           // 28
    "Vem låste in dig där?",                                                                               // 29
    "Jägare, herrn. Kåpklädda, beväpnade och mycket ohyfsade. De torkade inte ens av fötterna.",           // 30
    "Paris om natten. Till och med katterna här är snobbar.",                                              // 31
    "Unge herr Vimble, tack! Er farfar är döende och vill ha hem er.",                                     // 32
    "Hem? Han förvisade mig efter incidenten med sollampan!",                                              // 33
    "Han har förlåtit er, herrn. Att ligga för döden gör honom generös. Ta med er fisken.",                // 34
    "Zaras tallrik. Vad som än ligger på den vill hon ha mer.",                                            // 35
    "Middagen är serverad, Zara!",                                                                         // 36
    "Sticka ner handen där? Zara bits. Hårt.",                                                             // 37
    "Akvariet är tomt. Det är alldeles för tyst här nu.",                                                  // 38
    "En träpåle, nedstucken mitt i Zaras akvarium. Den tar jag.",                                          // 39
    "Franco, påminn mig, vem är du nu igen?",                                                              // 40
    "Er farfars butler, herrn. I trehundra år. Jag bytte era blöjor.",                                     // 41
    "Så farfar har verkligen hävt min förvisning?",                                                        // 42
    "Ja, herrn. Det där med sollampan är förlåtet. Mestadels.",                                            // 43
    "Hur tar jag mig förbi säkerhetsgallret?",                                                             // 44
    "Det krävs tre uråldriga nycklar, herrn. Husbonden har en i sin katts halsband.",                      // 45
    "Berätta mer om katten.",                                                                              // 46
    "Slayer bor i arbetsrummet. Hon hatar alla, fladdermöss mest av allt.",                                // 47
    "Uråldrig ost. Den är äldre än farfar och luktar värre.",                                              // 48
    "Farfars återupplivare. Ingen ström, och veven som driver den saknas.",                                // 49
    "Förlåt, Zara, du får bo i skålen ett tag.",                                                           // 50
    "Bäst att jag försvinner.",                                                                            // 51
    "Tack för juvelerna, älskling. Du får beundra mig på avstånd.",                                        // 52
    "Farfars odöda tjänare. Flitiga arbetare. Lite tomt i vindskupan, bara.",                              // 53
    "Ett miniatyrträd. Farfar kallar det bonsai. Jag kallar det en buske med ambitioner.",                 // 54
    "Pigan slog bort mig som en fluga! Hon tar sitt jobb alldeles för allvarligt.",                        // 55
    "Ursäkta! Rustningen där borta är fullkomligt smutsig!",                                               // 56
    "En pianorulle. Den spelar farfars älsklingssorgmarsch.",                                              // 57
    "Zara och den katten? De skulle aldrig komma överens.",                                                // 58
    "I det gamla Egypten dyrkades katter som gudar. Den här har inte glömt det.",                          // 59
    "Kronan på ljuskronan är ett jobb för en fladdermus.",                                                 // 60
    "Kronan på ljuskronan är ett jobb för en fladdermus.",                                                 // 61
    "Hmm. En gåta.",                                                                                       // 62
    "Farfar på semester. Den enda vampyren som solbadar i månsken.",                                       // 63
    "En bild på alla som hatar farfar. Det är en väldigt stor bild.",                                      // 64
    "Farfar på semester. Den enda vampyren som solbadar i månsken.",                                       // 65
    "Farfar på semester. Den enda vampyren som solbadar i månsken.",                                       // 66
    "Farfar på semester. Den enda vampyren som solbadar i månsken.",                                       // 67
    "Usch. Aldrig i livet.",                                                                               // 68
    "Farfars gamla planetarium. Det har alla planeter, men ingen sol. Självklart.",                        // 69
    "En staty av någon gammal kung. Farfar har säkert bitit honom.",                                       // 70
    "En blåsbälg. Den blåser ut luft, eller suger in saker.",                                              // 71
    "Titta! Katten har en nyckel i halsbandet!",                                                           // 72
    "Katten låter mig inte komma i närheten av buren.",                                                    // 73
    "Ett uppstoppat vildsvinshuvud. Tungt, dammigt och fortfarande sur.",                                  // 74
    "Ingen har dammat här inne på hundra år.",                                                             // 75
    "Rustningen är så blank att jag kunde spegla mig i den. Om jag hade en spegelbild.",                   // 76
    "Vad mycket damm. Om jag bara kunde samla ihop det på något sätt.",                                    // 77
    "Stackaren har färgat hela akvariet svart med bläck.",                                                 // 78
    "Hej, lilla bläckfisk! Knack knack!",                                                                  // 79
    "Peruken är svart nu. Väldigt gotisk.",                                                                // 80
    "Oj. Det hade jag inte väntat mig.",                                                                   // 81
    "Hallå! Rökpausen är slut! Tillbaka till jobbet!",                                                     // 82
    "Bäst att lämna honom i fred. Raster är heliga för zombier.",                                          // 83
    "Eldflugor! Zara älskar självlysande mellanmål.",                                                      // 84
    "Zara! De använder dig som nattlampa! Håll ut, gumman.",                                               // 85
    "En staty av en av farfars gamla tempelriddarvänner. Han har blivit lite stel.",                       // 86
    "Farfars kungliga peruk. Den skulle klä mig.",                                                         // 87
    "Våga inte röra min peruk, pojk!",                                                                     // 88
    "GRATIS",                                                                                              // 89
    "Farfars tempelriddarvänner, var och en med något i en skål. Märklig hobby.",                          // 90
    "Trollkarlens stav sitter fast i hans stenhand.",                                                      // 91
    "Välkommen, unge man! En kostym? En klänning? Jag dömer ingen.",                                       // 92
    "Säljer du kåpor? Långa, med huva, lite olycksbådande?",                                               // 93
    "Inga kåpor, tyvärr. Men ge mig lite tyg, så syr jag en åt dig.",                                      // 94
    "Åh. Glänsande.",                                                                                      // 95
    "Något mer jag kan hjälpa dig med, kära du?",                                                          // 96
    "Halt! Vem där?",                                                                                      // 97
    "Jag är Vimble, Draculas barnbarn.",                                                                   // 98
    "Endast slottets herre får passera.",                                                                  // 99
    "Farfar är sjuk. Jag vikarierar liksom för honom.",                                                    // 100
    "Snyggt försök. Jag känner igen min herre.",                                                           // 101
    "Jaså? Beskriv honom.",                                                                                // 102
    "Herren bär en magnifik peruk och en lysande stav. Du har ingetdera.",                                 // 103
    "Kan du slipa den här gamla kniven åt mig?",                                                           // 104
    "Visst. Jag slipar knivar mellan korvarna.",                                                           // 105
    "Varsågod. Vass nog att skiva en skugga.",                                                             // 106
    "Tack! Den kommer väl till pass.",                                                                     // 107
    "FREE",                                                                                                // 108
    "Min gamla återupplivare! Jag brukade väcka döda flugor till liv med den.",                            // 109
    "En zombieråtta. Piper fortfarande, bara lite mindre levande.",                                        // 110
    "Den här pianorullen går inte att laga.",                                                              // 111
    "En fågelbur. Tom, om man inte räknar lukten.",                                                        // 112
    "Nyckeln som Franco berättade om!",                                                                    // 113
    "Ett ben. Hoppas att det inte var någon jag kände.",                                                   // 114
    "En järnjungfru. Farfar kallar den sin krammaskin.",                                                   // 115
    "En pianorulle med massor av extra hål. Det borde bli en intressant melodi.",                          // 116
    "Hoppsan. Benet gick av.",                                                                             // 117
    "Farfars käpp. Lång och stadig.",                                                                      // 118
    "FREE",                                                                                                // 119
    "Kan du sy en kåpa av den här segelduken?",                                                            // 120
    "Segelduk? Jag har jobbat med värre. Ge mig ett ögonblick.",                                           // 121
    "Här är din kåpa, kära du. Det kostar ingenting.",                                                     // 122
    "Gratis? Verkligen?",                                                                                  // 123
    "Du påminner mig om en pojke jag kände som flicka. Blek, vassa tänder, bodde i ett slott...",          // 124
    "Öh... aldrig hört talas om honom.",                                                                   // 125
    "Han bet mig en gång. Jag har fortfarande de ljuvliga ärren.",                                         // 126
    "Oj, vad klockan är! Hej då!",                                                                         // 127
    "Spaken saknas. Jag behöver något långt och stadigt att sätta i här.",                                 // 128
    "Det finns en hemlig gång bakom gallret.",                                                             // 129
    "En korp. Ett dåligt omen. Eller bara en ouppfostrad fågel.",                                          // 130
    "Schas! Schas! Gå och stör någon annan!",                                                              // 131
    "En korvvagn. Doften kunde väcka de döda. Den väckte mig.",                                            // 132
    "Farfars kungliga peruk. Den skulle klä mig.",                                                         // 133
    "Rör du peruken förvisar jag dig i hundra år till!",                                                   // 134
    "Skräddarens skylt: ”Vi syr medan ni väntar.”",                                                        // 135
    "En köttbit. Rå och saftig, precis som jag vill ha den.",                                              // 136
    "Hallå? Är det någon i min kista?",                                                                    // 137
    "Det är jag, Franco! Snälla, släpp ut mig, herrn. Det luktar strumpor här inne.",                      // 138
    "Farfar? Du ser hemsk ut. Är du sjuk?",                                                                // 139
    "Jägare har förgiftat husbonden, herrn. Om han inte dricker ur Graalen dör han före soluppgången.",    // 140
    "Hämta Graalen åt mig, pojk. Den ligger i valvet. Jag skulle gå själv, men min höft...",               // 141
    "Följ mig, unge herr Vimble. Jag visar er valvet.",                                                    // 142
    "Farfar, blir du... äldre?",                                                                           // 143
    "Jag hittade ett grått hårstrå i morse. I örat! Jag är dödlig nu, pojk.",                              // 144
    "Hur gick det här till?",                                                                              // 145
    "Någon bytte ut mitt kvällsblod mot vitlökssaft. Jag drack hela glaset.",                              // 146
    "Får jag låna din peruk?",                                                                             // 147
    "Min kungliga peruk? Inte på tusen år.",                                                               // 148
    "Hur bevisar jag att jag är slottets herre?",                                                          // 149
    "Herren bär en magnifik peruk och en lysande stav. Du har ingetdera.",                                 // 150
    "Farfar, vet du något om en lysande stav?",                                                            // 151
    "Min gamla stav? Trollkarlen på balkongen har hållit i den i århundraden.",                            // 152
    "Se här! Herrens stav!",                                                                               // 153
    "Trasig, och den lyser inte. Det gör inte du heller. Få den att lysa, så glömmer jag peruken.",        // 154
    "Se här! En lysande stav! Ser jag ut som slottets herre nu?",                                          // 155
    "Den lysande staven! Strunt i peruken, herre. Du har bara krympt. Passera!",                           // 156
    "Farfar, du ser förfärlig ut.",                                                                        // 157
    "Tack. Jag har åldrats fyrtio år sedan lunch.",                                                        // 158
    "Kan jag hjälpa dig på något sätt?",                                                                   // 159
    "Hämta Graalen. Och sluta ställa frågor. Det är utmattande.",                                          // 160
    "Angående den där peruken...",                                                                         // 161
    "Fortfarande nej. Jag är döende, inte senil.",                                                         // 162
    "Var är de andra nycklarna till gallret?",                                                             // 163
    "En finns på stadsmuseet. Jag lånade ut den 1743. Den andra... ingen aning.",                          // 164
    "Jag fick nyckeln av katten!",                                                                         // 165
    "Utmärkt, herrn. Bara två kvar.",                                                                      // 166
    "Farfar säger att en nyckel finns på stadsmuseet. Hur tar jag mig till stan?",                         // 167
    "Genom den hemliga gången i fängelsehålan, herrn. Den mynnar ut mitt i stan.",                         // 168
    "Franco, vad står det i dagboken om varelsen bakom valvdörren?",                                       // 169
    "Det är Poppy, herrn. Husbondens sällskapsbläckfisk. Han vaktar Graalen och äter besökare.",           // 170
    "Enligt dagboken kan han inte motstå sin favorittuggleksak. Tyvärr blev den stulen för länge sedan.",  // 171
    "Farfar, du ser ännu värre ut.",                                                                       // 172
    "Hmm? Vem där? Är det redan soluppgång? Säg åt solen att vänta.",                                      // 173
    "Berätta igen hur det gick till?",                                                                     // 174
    "Vitlökssaft... i mitt blod... de där jägarna... zzz...",                                              // 175
    "Farfar, det är en jättebläckfisk som vaktar Graalen!",                                                // 176
    "Poppy? Gör inte min lilla Poppy illa. Han är en riktig sötnos när han har sin tuggleksak.",           // 177
    "Farfar, får jag låna din peruk nu?",                                                                  // 178
    "Ge mig Graalen så får du vad du vill... zzz...",                                                      // 179
    "Det här är valvet, herrn. Tyvärr har husbonden glömt kombinationen.",                                 // 180
    "Fem knappar? Lätt.",                                                                                  // 181
    "Hoppsan. Nu är det ett galler. Med tre nyckelhål.",                                                   // 182
    "Jag går och läser husbondens dagbok, herrn. Rör ingenting mer, är ni snäll.",                         // 183
    "Herre, Graalen är vårt enda hopp. Men ni är alldeles för svag för att hämta den.",                    // 184
    "Skicka någon då. Vem som helst! Vilka har vi?",                                                       // 185
    "Det finns bara ert barnbarn, herre. Han som ni förvisade till Paris.",                                // 186
    "Honom? Han sover till solnedgången och äter med fingrarna.",                                          // 187
    "Han är familj, herre. Och den enda vampyren som finns kvar förutom ni.",                              // 188
    "Nåväl. Hämta honom, Franco. Och skynda dig, jag känner en rynka på väg.",                             // 189
    "Gallret kräver alla tre nycklarna.",                                                                  // 190
    "Jag måste stoppa den där tjuvaktiga fågeln.",                                                         // 191
    "Nu knapparna. Fem stycken, och bara en rätt ordning.",                                                // 192
    "Nu knapparna. Fem stycken, och bara en rätt ordning.",                                                // 193
    "Fel ordning. Dörren rörde sig inte ens.",                                                             // 194
    "Hjälp! Vad är det där?",                                                                              // 195
    "Schas! Schas! Gå och stör någon annan!",                                                              // 196
    "Jag går inte nära Graalen medan han tittar på mig.",                                                  // 197
    "Farfar sover. Han kommer inte att sakna peruken på ett tag.",                                         // 198
    "En bok med drinkrecept. ”Bloody Mary, utan Mary.”",                                                   // 199
    "Hmm. Ingenting hände. Jag måste ha gjort något fel.",                                                 // 200
    "Tjänarna gör bara det de blir tillsagda. Exakt det, och inget mer.",                                  // 201
    "Det där får nog tempelriddaren behålla.",                                                             // 202
    "En trasig stav. Det pirrar fortfarande av lite magi i den.",                                          // 203
    "Zara lyser! Kom hit, min lilla nattlampa.",                                                           // 204
    "Stackars karl. Han har väntat på sin advokat väldigt länge.",                                         // 205
    "Hallå, er känner jag igen! Vad gör ni i farfars fängelsehåla?",                                       // 206
    "Klotter på väggen: ”Dag 3412. Fortfarande ingen advokat.”",                                           // 207
    "Aj, mitt huvud! De tog min stav... och Zara!",                                                        // 208
    "Kiss kiss kiss!",                                                                                     // 209
    "Varm korv, tio kronor! Färsk som i går!",                                                             // 210
    "Jag skulle gärna ta en, men jag har inte ett öre.",                                                   // 211
    "Jag har en kupong för en gratis korv!",                                                               // 212
    "En kupong! Tur för dig. En korv, kommer strax!",                                                      // 213
    "Vem där? Lösenord!",                                                                                  // 214
    "Kråkor flyger baklänges vid midnatt.",                                                                // 215
    "Bara när osten är blå. Och?",                                                                         // 216
    "Akta fötterna, faran är nära.",                                                                       // 217
    "Rätt! Men mötet är inställt i kväll. Chefen är förkyld.",                                             // 218
    "Igen? Okej, då går jag hem och putsar mina pålar.",                                                   // 219
    "Jag hoppas att det var resten av lösenordet.",                                                        // 220
    "Kråkor flyger baklänges vid midnatt.",                                                                // 221
    "Bara när osten är blå.",                                                                              // 222
    "Och pålen är redan postad.",                                                                          // 223
    "Fel! Sista delen är ändrad. Försvinn.",                                                               // 224
    "Ändrad? Sedan när? Ingen berättar någonsin något för mig!",                                           // 225
    "Kåpklädda typer och hemliga lösenord. Det måste vara jägarna!",                                       // 226
    "Jag måste ta mig in i den där byggnaden.",                                                            // 227
    "Ursäkta, jag har fortfarande inte fått min gratis korv.",                                             // 228
    "Den förbaskade fågeln!",                                                                              // 229
    "Ursäkta, jag har fortfarande inte fått min gratis korv.",                                             // 230
    "Den fågeln ruinerar mig! Jag kan inte ge bort en till!",                                              // 231
    "Bara en till. Lita på mig, den här gången är det annorlunda.",                                        // 232
    "Tyvärr, bara en gratis korv per kund.",                                                               // 233
    "Den här gången är jag redo.",                                                                         // 234
    "Nå. Vi försöker med korven igen.",                                                                    // 235
    "Den här gången är jag redo.",                                                                         // 236
    "En tom skyltstolpe. Undrar vem som tog skylten. Just det. Jag.",                                      // 237
    "En åtta, precis som på gömställets dörr. Det borde förvirra några kåpor.",                            // 238
    "Lösenord?",                                                                                           // 239
    "Öh... kråkor flyger baklänges vid midnatt?",                                                          // 240
    "Bara när osten är blå.",                                                                              // 241
    "Fel! Inget lösenord, inget inträde.",                                                                 // 242
    "Jag, öh... glömde sista delen.",                                                                      // 243
    "Svärdfisk?",                                                                                          // 244
    "Tre apor i en trenchcoat?",                                                                           // 245
    "Akta fötterna, faran är nära.",                                                                       // 246
    "Lösenordet godkänt. Men medlemmar bär kåpa. Kom tillbaka när du har en på dig.",                      // 247
    "Kan du inte göra ett undantag, bara den här gången?",                                                 // 248
    "Var får jag tag på en kåpa? Skräddaren i stan kanske kan sy en åt mig.",                              // 249
    "Lösenordet godkänt. Men medlemmar bär kåpa. Kom tillbaka när du har en på dig.",                      // 250
    "Titta! Jag har min kåpa på mig.",                                                                     // 251
    "Stig in, broder.",                                                                                    // 252
    "En skylt med nummer 8. Gömställets dörr har en likadan.",                                             // 253
    "En gammal kniv. För slö för att skära smör.",                                                         // 254
    "En slev. Bra till soppa, eller vad man nu behöver ösa upp.",                                          // 255
    "”Vampyrer äga ej tillträde.” Pfft. Vem ska kontrollera det?",                                         // 256
    "Oj då. Den där killen stirrar på mina huggtänder.",                                                   // 257
    "Jag kanske ska hålla mig borta från den där puben.",                                                  // 258
    "Extra stark sås. För folk som inte har några smaklökar kvar.",                                        // 259
    "Gyllene Vitlöken. Ett charmigt namn på en pub, om man inte är vampyr.",                               // 260
    "Kungliga teatern. Den berömda Miss Barbettes hem.",                                                   // 261
    "En affisch för kvällens föreställning.",                                                              // 262
    "Teatern är stängd. Ordentligt låst.",                                                                 // 263
    "Jag hoppas att jag inte sa för mycket.",                                                              // 264
    "Chefen, spejarna är tillbaka. Slottet är knappt bevakat.",                                            // 265
    "Utmärkt. När den gamla fladdermusen dör blir slottet vårt.",                                          // 266
    "Och skatten, chefen?",                                                                                // 267
    "Särskilt skatten. Vi slår till snart.",                                                               // 268
    "Åh, är det där en ritning över slottet?",                                                             // 269
    "Vem är du?",                                                                                          // 270
    "Den nye! Ny medlem, ny kåpa. Ser ni?",                                                                // 271
    "Välkommen, nykomling! Fika är på torsdagar.",                                                         // 272
    "Nog med småprat!",                                                                                    // 273
    "Bort med händerna från den heliga reliken!",                                                          // 274
    "Är vaktjobbet roligt?",                                                                               // 275
    "Jag står här hela natten och håller i en klubba. Mamma tror att jag är tandläkare.",                  // 276
    "Vad handlar det här sällskapet om egentligen?",                                                       // 277
    "Vi jagar vampyrer. Alltså, mest har vi möten om att jaga vampyrer.",                                  // 278
    "Är det där en gummianka?",                                                                            // 279
    "Det är den heliga reliken! Den tämjer odjuret som vaktar Graalen.",                                   // 280
    "Hallå! Bort från lådan!",                                                                             // 281
    "Titta, chefen. Här finns en hemlig gång.",                                                            // 282
    "Briljant! Markera den!",                                                                              // 283
    "Den nye är ett geni!",                                                                                // 284
    "Och vakterna patrullerar här. Varje timme.",                                                          // 285
    "Vakter? Vilka vakter?",                                                                               // 286
    "Skriv ner det!",                                                                                      // 287
    "Och här sover Dracula.",                                                                              // 288
    "I städskåpet?",                                                                                       // 289
    "Vampyrer är konstiga, chefen.",                                                                       // 290
    "Öh... den här biten är också väldigt viktig. Lita på mig.",                                           // 291
    "En uråldrig nyckel! En av de tre!",                                                                   // 292
    "Jag hoppas att jag inte sa för mycket.",                                                              // 293
    "Lucy! Ditt folk har spräckt min ovärderliga urna!",                                                   // 294
    "Mitt gäng? Vi hanterar allt med kärlek.",                                                             // 295
    "Jag skriver till ert huvudkontor. Er firma hamnar på svarta listan!",                                 // 296
    "Skriv det där brevet, George, så kommer du att ångra dig.",                                           // 297
    "Ha! För sent. Brevet är redan postat.",                                                               // 298
    "Tänk om Lucy får reda på ditt brev?",                                                                 // 299
    "Omöjligt. Det ligger tryggt på postkontoret.",                                                        // 300
    "En uråldrig nyckel. Farfars valvgaller behöver tre sådana.",                                          // 301
    "Rör inte!",                                                                                           // 302
    "Lucy, museikarln skriver till ert huvudkontor. Han vill sätta er på svarta listan!",                  // 303
    "George? Han bara pratar. Utan bevis lyssnar ingen på honom.",                                         // 304
    "Georges brev ligger ju där bland posten!",                                                            // 305
    "Bort med fingrarna från posten! Sadie, vakta honom.",                                                 // 306
    "Har du fått något i dag?",                                                                            // 307
    "Bara en förkylning.",                                                                                 // 308
    "Fisken nappar inte i dag. Inte utan krok i alla fall.",                                               // 309
    "En kupong för en gratis korv! Vilken tur.",                                                           // 310
    "Akta, Sadie bits. Hon vaktar posten bättre än jag.",                                                  // 311
    "Vill du ha en varmkorv?",                                                                             // 312
    "En vanlig varmkorv? Nej tack.",                                                                       // 313
    "Vad är det för fel på den?",                                                                          // 314
    "Jag äter dem bara med massor av stark sås. Ju starkare desto bättre.",                                // 315
    "Vad sägs om en riktigt stark varmkorv?",                                                              // 316
    "Nu snackar vi! Mmm... DET BRÄNNER! Vatten! Jag behöver vatten!",                                      // 317
    "Georges klagobrev till Lucys huvudkontor. Det här borde Lucy få se.",                                 // 318
    "En spikklubba. Bra för att slå sönder saker. Keramik, till exempel.",                                 // 319
    "Ett fiskespö. Men ingen krok.",                                                                       // 320
    "Duktig flicka, Sadie.",                                                                               // 321
    "Här finns bara obeställda brev.",                                                                     // 322
    "En tunna klibbig tjära. Jag behöver något att ösa upp den med.",                                      // 323
    "En slev tjära i fickan. Härligt.",                                                                    // 324
    "Den här gamla kniven är för slö för att skära något.",                                                // 325
    "Mörkt, kallt vatten. Jag slår vad om att det finns fisk där nere.",                                   // 326
    "GRATIS",                                                                                              // 327
    "Ett kärleksbrev som flyter i vattnet. Någon har fått korgen.",                                        // 328
    "Seglet är hårt fastsurrat. Jag behöver något vasst för att skära loss det.",                          // 329
    "Här är ditt bevis. Hans klagobrev.",                                                                  // 330
    "Den vesslan! Grabbar, ta kofotarna. Vi ska till museet!",                                             // 331
    "Där är han. Grabbar, få det att se ut som en olycka.",                                                // 332
    "Mitt museum! Min urna! Min värdighet!",                                                               // 333
    "De har gått. Du kan komma fram nu.",                                                                  // 334
    "Jag kan inte! Jag sitter fast! Få ut mig ur urnan!",                                                  // 335
    "Ska jag ta hand om nyckeln medan ni är... indisponerad?",                                             // 336
    "Ja, ja, ta den! Få bara ut mig!",                                                                     // 337
    "Äntligen, budpojken! Var är Miss Barbettes juveler?",                                                 // 338
    "Juveler? Jag är inte budpojken.",                                                                     // 339
    "Inga juveler, ingen föreställning. Nå, har du dem eller inte?",                                       // 340
    "Inte på mig, nej. Jag är strax tillbaka... så småningom.",                                            // 341
    "Och kom inte tillbaka utan dem!",                                                                     // 342
    "Inte du igen! Miss Barbette träffar inte beundrare.",                                                 // 343
    "Men jag har skrivit nittionio brev till henne!",                                                      // 344
    "Brev är inga juveler, älskling. Schas!",                                                              // 345
    "Du igen? Har du med dig juvelerna den här gången?",                                                   // 346
    "Inte på mig, nej. Jag är strax tillbaka... så småningom.",                                            // 347
    "En fördjupning formad som en ankh. Delen som passar här saknas.",                                     // 348
    "Jag går direkt till polisen!",                                                                        // 349
    "En riktig mumie! Och ett halsband.",                                                                  // 350
    "Jag hoppas att den inte är förbannad.",                                                               // 351
    "En mumie. Han ser piggare ut än farfar just nu.",                                                     // 352
    "Här är juvelerna. Färska från museet.",                                                               // 353
    "Åh! De är ännu finare än jag mindes. Kom in då.",                                                     // 354
    "Miss Barbette, känner ni en karl som heter Andrew?",                                                  // 355
    "Han som skriver brev till mig varje dag? Älskling, jag tänder i spisen med dem.",                     // 356
    "Älskling, det där håret! Låt mig klippa det till något modernt.",                                     // 357
    "Nej tack! Men jag kanske tar med något annat som du kan klippa.",                                     // 358
    "En stor järnkrok. Bra för att fånga fisk. Eller pirater.",                                            // 359
    "Ett kärleksbrev. Inget namn, men det dryper av passion. Och havsvatten.",                             // 360
    "Andrew, jag har ett brev till dig. Från Miss Barbette!",                                              // 361
    "Men... det är ju inte undertecknat.",                                                                 // 362
    "Hon är blyg!",                                                                                        // 363
    "Om det bara doftade av hennes parfym. Då skulle jag tro på det.",                                     // 364
    "Bort med fingrarna från min parfym, älskling. Den kostar mer än du.",                                 // 365
    "Iiih! En råtta! En zombieråtta! Victoria!",                                                           // 366
    "Inte en till. Den här gamla teatern är full av dem. Stå undan!",                                      // 367
    "Miss Barbettes parfym. Den doftar rosor och pengar.",                                                 // 368
    "En vev. Den måste passa till någon gammal maskin.",                                                   // 369
    "Andrew, jag har ett brev till dig. Från Miss Barbette!",                                              // 370
    "Mmm, hennes parfym! Det är verkligen från henne!",                                                    // 371
    "Här, prova den här peruken. Svart och flott, precis som Barbette vill ha det.",                       // 372
    "Jag ser hänförande ut!",                                                                              // 373
    "Vad väntar du på? Gå till henne!",                                                                    // 374
    "Så här? Först måste jag göra något åt mitt utseende.",                                                // 375
    "Vad väntar du på? Gå till henne!",                                                                    // 376
    "Inte förrän hon svarar på mina brev.",                                                                // 377
    "Så varför är du fortfarande kvar?",                                                                   // 378
    "Du har rätt! Barbette, här kommer jag!",                                                              // 379
    "Äntligen gick han.",                                                                                  // 380
    "Vad sägs om den här peruken? Den skulle klä dig.",                                                    // 381
    "Det där är ett dött djur!",                                                                           // 382
    "Vad sägs om den här peruken? Den skulle klä dig.",                                                    // 383
    "Svart, ja, men den frisyren gick ur modet för tvåhundra år sedan.",                                   // 384
    "Vad sägs om den här stiliga peruken då?",                                                             // 385
    "Stilig, men vit? Barbette gillar bara mörka, mystiska män.",                                          // 386
    "Skulle du inte hellre göra något annat?",                                                             // 387
    "Jag skulle hellre vara med Miss Barbette. Men hon vill inte träffa mig.",                             // 388
    "Vad är det vi är här för nu igen?",                                                                   // 389
    "Vi jagar vampyrer. Alltså, mest har vi möten om att jaga vampyrer.",                                  // 390
    "Berätta om Miss Barbette.",                                                                           // 391
    "Teaterns stjärna! Jag skriver till henne varje dag, men hon svarar aldrig.",                          // 392
    "Har Miss Barbette någonsin svarat?",                                                                  // 393
    "Inte än. Posten måste vara långsam. I tre år nu.",                                                    // 394
    "Varför stirrar du hela tiden i den där spegeln?",                                                     // 395
    "Jag övar på min charmiga min. Men mitt hår... Jag behöver en flott peruk innan hon ser mig.",         // 396
    "Jag har fått upp säkerhetsgallret, farfar!",                                                          // 397
    "Utmärkt! Nu knapparna, i rätt ordning. Vilken ordning? Jag är gammal, inte en anteckningsbok.",       // 398
    "Den heliga reliken. Pip!",                                                                            // 399
    "Titta vad jag har, Poppy! Apport!",                                                                   // 400
    "En jättebläckfisk som vaktar Graalen. Åtta armar, noll chans.",                                       // 401
    "För snabb för buren!",                                                                                // 402
    "FREE",                                                                                                // 403
    "Kan du ge den här peruken en modern touch?",                                                          // 404
    "Lämna det åt mig.",                                                                                   // 405
    "Voilà! Très chic.",                                                                                   // 406
    "Urnan är trasig. Hoppsan.",                                                                           // 407
    "Drick, herre. Unge herr Vimble har hämtat Graalen åt er.",                                            // 408
    "Jag är ung igen! Mäktig igen! Franco, min kungliga peruk!",                                           // 409
    "Vänta. Var är min peruk? VAR ÄR MIN PERUK?",                                                          // 410
    "Vimble!!!",                                                                                           // 411
    "Öh, jag tror jag glömde något i stan. Hej då!",                                                       // 412
    "En ankh, den gamla egyptiska symbolen för liv. Praktisk för en vampyr.",                              // 413
    "Mata inte min hund, unge man!",                                                                       // 414
    "Ost på en teater? Den är säkert till alla ostiga skådespelare.",                                      // 415
    "Jag behöver en fälla för den där fågeln. Något klibbigt.",                                            // 416
    "Schas! Schas! Gå och stör någon annan!",                                                              // 417
    "Fiska utan krok? Nåja, vi försöker ändå.",                                                            // 418
    "Museet har en ny utställning.",                                                                       // 419
    "En skyltdocka. Den bäst klädda i rummet.",                                                            // 420
    "Den här skyltdockan har perfekt hållning. Stenhård konkurrens.",                                      // 421
    "Skyltdockan skrattar aldrig åt mina skämt. Tuff publik.",                                             // 422
    "Det var den sista nyckeln! Tillbaka till slottet.",                                                   // 423
    "Medan de är upptagna ser jag mig omkring lite.",                                                      // 424
    "Poppy! Ge mig Graalen!",                                                                              // 425
    "Grrrblblbl!",                                                                                         // 426
    "Svärd, yxor, en gummianka... Han är beväpnad upp till tentaklerna.",                                  // 427
    "Poppy, var en snäll pojke och lämna över den!",                                                       // 428
    "Grrrblblbl!",                                                                                         // 429
    "Släpp Graalen, Poppy! Det är ingen leksak!",                                                          // 430
    "Han tog Graalen! Kom tillbaka!",                                                                      // 431
    "Poppy! Släpp Graalen!",                                                                               // 432
    "Poppy, kom tillbaka hit!",                                                                            // 433
    "Snälla Poppy, ge mig Graalen! Jag ska aldrig mer kalla dig calamari!",                                // 434
    "Snälla, sluta springa! Jag är för gammal för det här. Nåja, hundratolv.",                             // 435
    "Inga fler vapen! Vad tänker du kasta på mig nu?",                                                     // 436
    "Jag har den! Vimble ett, bläckfisken noll!",                                                          // 437
    "Fel väg. Här har jag varit förut.",                                                                   // 438
    "Poppy! Farfar kommer att bli väldigt besviken på dig!",                                               // 439
    "Grrrblblbl!",                                                                                         // 440
    "Ha! Bom!",                                                                                            // 441
    "Bom igen! Åtta armar och inte en enda som kan sikta.",                                                // 442
    "God kväll! Ett glas av ert finaste röda, tack. Riktigt rött.",                                        // 443
    "Sista chansen, Poppy. Ge mig Graalen!",                                                               // 444
    "Snälla Poppy, ge mig Graalen! Jag ska aldrig mer kalla dig calamari!",                                // 445
    "Grrrblblbl!",                                                                                         // 446
    "Graalen! Äntligen är den min!",                                                                       // 447
    "Ingen flaxar bättre än Vimble!",                                                                      // 448
    "Håll ut, farfar. Jag kommer hem!",                                                                    // 449
    "Farfar! Jag har Graalen!",                                                                            // 450
    "Bra gjort, unge herr Vimble! I sista stund.",                                                         // 451
    "Hmm? Vem där? Är det redan soluppgång? Säg åt solen att vänta.",                                      // 452
    "Farfar, du ser förfärlig ut.",                                                                        // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one Swedish text for every dialogue row");

}  // namespace

// The static_assert above compares only the number of rows, so two swapped lines, or one added and
// another dropped, still compile and leave wrong text under the row numbers between them. For
// example, an extra line ahead of row 11 and a deletion after row 50 keep the count at 454 but
// move rows 11 to 50 down by one. That is why placeholder rows such as 0 keep their slot. kRows
// has static storage and its views point at string literals, so the text stays valid for the whole
// run. A const at namespace scope is visible to other source files only if an earlier declaration
// makes it extern.
const DialogueTextTable kDialogueTextSwedish = kRows;

}  // namespace game
