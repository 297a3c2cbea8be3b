// Polish subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly.
// Quotations use »…«: the font's set lacks the low opening quote „, and »…« is the
// Polish form it covers. The capitals Ą Ć Ę Ń are not in the font's set either, so no line
// starts with them.
//
// The hints, labels and caption use these words too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to it.
// Item words as the item names give them; place words for the hotspot names to follow:
//   crossbow kusza (naładowana / nienaładowana), wooden stake drewniany kołek,
//   piece of meat kawał mięsa, fishbowl kula dla rybki (pusta / z wodą; Zara w kuli),
//   bellows miech (pełen kurzu), ankh ankh, boar head łeb dzika, bird cage klatka dla ptaków,
//   crown korona, miniature tree miniaturowe drzewko, love letter list miłosny (perfumowany),
//   staff kostur (złamany / naprawiony / świecący), chew toy gryzak, skeleton / moon / sun
//   key klucz z czaszką / klucz księżycowy / klucz słoneczny, zombie rat szczur zombie,
//   wig peruka (fancy: elegancka; black: czarna), crank korba, piano roll rolka do pianoli
//   (dziurawa), hot sauce ostry sos, bone kość (złamana), ladle chochla, number 8 sign
//   tabliczka z numerem 8, knife nóż (stary / ostry), walking stick laska, coupon kupon,
//   tar smoła, sailcloth płótno żaglowe, robe szata, necklace naszyjnik, spiked mace maczuga
//   z kolcami, bottle of perfume flakon perfum, letter of complaint skarga, hotdog hot dog
//   (very hot: bardzo ostry), fishing rod wędka (z haczykiem), hook haczyk, the Grail Graal.
//   castle zamek, bedroom sypialnia, hallway korytarz, study gabinet, balcony balkon,
//   dungeon loch, vault skarbiec, security gate krata, coffin trumna, aquarium akwarium,
//   organ organy, re-animator reanimator, iron maiden żelazna dziewica, pub karczma
//   (the Golden Garlic: Złoty Czosnek), hideout door drzwi kryjówki, tailor krawcowa,
//   sausage seller sprzedawca kiełbasek, museum muzeum, theatre teatr (Teatr Królewski),
//   docks port, post office poczta, secret society tajne stowarzyszenie, holy relic święta
//   relikwia, mannequin manekin.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long: the table is read by row number.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                           // 0
    "Raczej nie.",                                                                                          // 1
    "Nie.",                                                                                                 // 2
    "Nie.",                                                                                                 // 3
    "Po co?",                                                                                               // 4
    "Nee.",                                                                                                 // 5
    "Nie zadziałało.",                                                                                      // 6
    "Pas.",                                                                                                 // 7
    "To nie ma sensu.",                                                                                     // 8
    "Nigdy.",                                                                                               // 9
    "Niezła próba, ale nie.",                                                                               // 10
    "Moja podróżna kula dla rybki. Zara jej nie znosi, ale zasady to zasady.",                              // 11
    "Zara jest za szybka! Najpierw muszę ją czymś zająć.",                                                  // 12
    "Wybacz, Zaro, musisz przez jakiś czas pomieszkać w kuli.",                                             // 13
    "Łowcy zostawili swoją kuszę. Nieostrożnie z ich strony.",                                              // 14
    "Chodź, Zaro. Wracamy do domu, do zamku!",                                                              // 15
    "Moje lustro. Nadal żadnego odbicia. Sprawdzam, tak na wszelki wypadek.",                               // 16
    "Ktoś puka... od środka mojej trumny?",                                                                 // 17
    "Mam cię! Szczur zombie, zamknięty i obrażony.",                                                        // 18
    "Słucham? Kim jesteście i co robicie w moim mieszkaniu?",                                               // 19
    "To Vimble, wnuk Draculi! Strzelać!",                                                                   // 20
    "Spudłowałeś, idioto! W nogi!",                                                                         // 21
    "Co tu się właśnie stało?",                                                                             // 22
    "Moja torba z jedzeniem na wynos z wczoraj. Wciąż jest w niej surowy stek!",                            // 23
    "Franco? Co robisz w mojej trumnie?",                                                                   // 24
    "Przyszedłem zabrać panicza do domu. Ale jacyś zakapturzeni goście zjawili się pierwsi.",               // 25
    "Jak mam cię stamtąd wyciągnąć?",                                                                       // 26
    "Łańcuchy trzyma ciężka kłódka, paniczu. Trzeba ją rozbić. Albo przestrzelić.",                         // 27
    "Organy potrzebują rolki do pianoli, żeby zagrać coś porządnego.",                                      // 28
    "Kto cię tam zamknął?",                                                                                 // 29
    "Łowcy, paniczu. Zakapturzeni, uzbrojeni i bardzo niegrzeczni. Nawet nie wytarli butów.",               // 30
    "Paryż nocą. Nawet tutejsze koty to snoby.",                                                            // 31
    "Paniczu Vimble, dziękuję! Pański dziadek umiera i chce, by panicz wrócił do domu.",                    // 32
    "Do domu? Wygnał mnie po incydencie z lampą do opalania!",                                              // 33
    "Wybaczył paniczowi. Na łożu śmierci zrobił się hojny. Proszę zabrać rybkę.",                           // 34
    "Talerz Zary. Cokolwiek na nim leży, ona zawsze chce więcej.",                                          // 35
    "Podano do stołu, Zaro!",                                                                               // 36
    "Wsadzić tam rękę? Zara gryzie. Mocno.",                                                                // 37
    "Akwarium jest puste. Zrobiło się tu stanowczo za cicho.",                                              // 38
    "Drewniany kołek wbity prosto w akwarium Zary. Wezmę go.",                                              // 39
    "Franco, przypomnij mi, kim ty właściwie jesteś?",                                                      // 40
    "Kamerdynerem pańskiego dziadka, paniczu. Od trzystu lat. Zmieniałem paniczowi pieluchy.",              // 41
    "Więc dziadek naprawdę cofnął moje wygnanie?",                                                          // 42
    "Tak, paniczu. Incydent z lampą jest wybaczony. Prawie.",                                               // 43
    "Jak mam się dostać za tę kratę?",                                                                      // 44
    "Potrzeba trzech starożytnych kluczy, paniczu. Jaśnie pan trzyma jeden na obroży swojej kotki.",        // 45
    "Opowiedz mi więcej o kotce.",                                                                          // 46
    "Slayer mieszka w gabinecie. Nienawidzi wszystkich, a nietoperzy najbardziej.",                         // 47
    "Prastary ser. Jest starszy od dziadka i śmierdzi jeszcze gorzej.",                                     // 48
    "Reanimator dziadka. Bez zasilania, a do tego brakuje korby, która go napędza.",                        // 49
    "Wybacz, Zaro, musisz przez jakiś czas pomieszkać w kuli.",                                             // 50
    "Lepiej się ulotnię.",                                                                                  // 51
    "Dziękuję za klejnoty, kochaniutki. Możesz mnie uwielbiać z daleka.",                                   // 52
    "Nieumarli słudzy dziadka. Pracowici. Tylko w głowie trochę pusto.",                                    // 53
    "Miniaturowe drzewko. Dziadek mówi, że to bonsai. Ja mówię, że to krzak z ambicjami.",                  // 54
    "Ta pokojówka mnie przegoniła! Traktuje swoją pracę zdecydowanie zbyt poważnie.",                       // 55
    "Przepraszam! Ta zbroja tam jest kompletnie brudna!",                                                   // 56
    "Rolka do pianoli. Gra ulubiony marsz żałobny dziadka.",                                                // 57
    "Zara i ta kotka? Chyba by się nie dogadały.",                                                          // 58
    "W starożytnym Egipcie koty czczono jak bogów. Ta kotka o tym nie zapomniała.",                         // 59
    "Korona na żyrandolu to zadanie dla nietoperza.",                                                       // 60
    "Korona na żyrandolu to zadanie dla nietoperza.",                                                       // 61
    "Hmm. Zagadka.",                                                                                        // 62
    "Dziadek na wakacjach. Jedyny wampir, który opala się w świetle księżyca.",                             // 63
    "Obraz wszystkich ludzi, którzy nienawidzą dziadka. Bardzo duży obraz.",                                // 64
    "Dziadek na wakacjach. Jedyny wampir, który opala się w świetle księżyca.",                             // 65
    "Dziadek na wakacjach. Jedyny wampir, który opala się w świetle księżyca.",                             // 66
    "Dziadek na wakacjach. Jedyny wampir, który opala się w świetle księżyca.",                             // 67
    "Fuj. Nie ma mowy.",                                                                                    // 68
    "Stare planetarium dziadka. Ma wszystkie planety, ale żadnego słońca. Oczywiście.",                     // 69
    "Posąg jakiegoś dawnego króla. Dziadek pewnie go ugryzł.",                                              // 70
    "Miech. Wydmuchuje powietrze albo coś wsysa.",                                                          // 71
    "No proszę! Kotka ma klucz na obroży!",                                                                 // 72
    "Ta kotka nie pozwala mi podejść do klatki.",                                                           // 73
    "Wypchany łeb dzika. Ciężki, zakurzony i wciąż wygląda na zirytowanego.",                               // 74
    "Nikt tu nie odkurzał od stu lat.",                                                                     // 75
    "Ta zbroja tak lśni, że mógłbym się w niej przejrzeć. Gdybym miał odbicie.",                            // 76
    "Ale tu kurzu. Gdybym tylko mógł go jakoś zebrać.",                                                     // 77
    "Biedactwo zalało całe akwarium atramentem.",                                                           // 78
    "Cześć, mała ośmiorniczko! Puk, puk!",                                                                  // 79
    "Peruka jest teraz czarna. Bardzo gotycka.",                                                            // 80
    "O. Tego się nie spodziewałem.",                                                                        // 81
    "Hej! Koniec przerwy na papierosa! Do roboty!",                                                         // 82
    "Lepiej zostawić go w spokoju. Przerwy są dla zombie święte.",                                          // 83
    "Świetliki! Zara uwielbia świecące przekąski.",                                                         // 84
    "Zaro! Robią z ciebie lampkę nocną! Trzymaj się, mała.",                                                // 85
    "Posąg jednego ze starych przyjaciół dziadka, templariusza. Trochę zesztywniał.",                       // 86
    "Królewska peruka dziadka. Wyglądałbym w niej świetnie.",                                               // 87
    "Nie waż się dotykać mojej peruki, chłopcze!",                                                          // 88
    "FREE",                                                                                                 // 89
    "Przyjaciele dziadka, templariusze, każdy trzyma coś w misie. Dziwne hobby.",                           // 90
    "Kostur czarodzieja tkwi mocno w jego kamiennej dłoni.",                                                // 91
    "Witaj, młodzieńcze! Garnitur? Sukienka? Nie oceniam.",                                                 // 92
    "Czy sprzedaje pani szaty? Długie, z kapturem, lekko złowieszcze?",                                     // 93
    "Szat nie prowadzę, przykro mi. Ale przynieś mi materiał, to ci uszyję.",                               // 94
    "Och. Błyszczy.",                                                                                       // 95
    "Mogę jeszcze w czymś pomóc, złotko?",                                                                  // 96
    "Stój! Kto idzie?",                                                                                     // 97
    "Jestem Vimble, wnuk Draculi.",                                                                         // 98
    "Tylko pan tego zamku może przejść.",                                                                   // 99
    "Dziadek jest chory. Można powiedzieć, że go zastępuję.",                                               // 100
    "Niezła próba. Poznaję swojego pana, kiedy go widzę.",                                                  // 101
    "Tak? To go opisz.",                                                                                    // 102
    "Pan nosi wspaniałą perukę i świecący kostur. Ty nie masz ani jednego, ani drugiego.",                  // 103
    "Mógłby pan naostrzyć mi ten stary nóż?",                                                               // 104
    "Jasne. Ostrzę noże między kiełbaskami.",                                                               // 105
    "Proszę bardzo. Tak ostry, że przetnie cień.",                                                          // 106
    "Dzięki! Przyda się.",                                                                                  // 107
    "FREE",                                                                                                 // 108
    "Mój stary reanimator! Przywracałem nim do życia martwe muchy.",                                        // 109
    "Szczur zombie. Nadal piszczy, tylko jest trochę mniej żywy.",                                          // 110
    "Tej rolki do pianoli nie da się już naprawić.",                                                        // 111
    "Klatka dla ptaków. Pusta, jeśli nie liczyć zapachu.",                                                  // 112
    "Klucz, o którym mówił Franco!",                                                                        // 113
    "Kość. Mam nadzieję, że nie należała do nikogo znajomego.",                                             // 114
    "Żelazna dziewica. Dziadek mówi na nią przytulaczka.",                                                  // 115
    "Rolka do pianoli z mnóstwem dodatkowych dziurek. To będzie ciekawa melodia.",                          // 116
    "Ups. Kość pękła.",                                                                                     // 117
    "Laska dziadka. Długa i solidna.",                                                                      // 118
    "FREE",                                                                                                 // 119
    "Czy mogłaby pani uszyć szatę z tego płótna żaglowego?",                                                // 120
    "Płótno żaglowe? Szyłam już z gorszych rzeczy. Daj mi chwilę.",                                         // 121
    "Oto twoja szata, złotko. Za darmo.",                                                                   // 122
    "Za darmo? Naprawdę?",                                                                                  // 123
    "Przypominasz mi chłopca, którego znałam jako dziewczynka. Blady, ostre zęby, mieszkał w zamku...",     // 124
    "Eee... nigdy o nim nie słyszałem.",                                                                    // 125
    "Raz mnie ugryzł. Do dziś mam te urocze blizny.",                                                       // 126
    "Ojej, która to godzina! Pa!",                                                                          // 127
    "Brakuje dźwigni. Potrzebuję czegoś długiego i solidnego, co by tu pasowało.",                          // 128
    "Za tą kratą jest tajne przejście.",                                                                    // 129
    "Kruk. Zły omen. Albo po prostu źle wychowany ptak.",                                                   // 130
    "A kysz! A kysz! Idź dokuczać komuś innemu!",                                                           // 131
    "Wózek z hot dogami. Ten zapach obudziłby umarłego. Mnie obudził.",                                     // 132
    "Królewska peruka dziadka. Wyglądałbym w niej świetnie.",                                               // 133
    "Dotknij tej peruki, a wygnam cię na kolejne sto lat!",                                                 // 134
    "Szyld krawcowej: »Szyjemy od ręki.«",                                                                  // 135
    "Kawał mięsa. Surowy i soczysty, taki jak lubię.",                                                      // 136
    "Halo? Czy ktoś jest w mojej trumnie?",                                                                 // 137
    "To ja, Franco! Proszę mnie wyciągnąć, paniczu. Tu śmierdzi skarpetkami.",                              // 138
    "Dziadku? Wyglądasz okropnie. Jesteś chory?",                                                           // 139
    "Łowcy otruli jaśnie pana, paniczu. Jeśli nie napije się z Graala, umrze przed wschodem słońca.",       // 140
    "Przynieś mi Graala, chłopcze. Jest w skarbcu. Poszedłbym sam, ale to biodro...",                       // 141
    "Proszę za mną, paniczu Vimble. Pokażę paniczowi skarbiec.",                                            // 142
    "Dziadku, czy ty się... starzejesz?",                                                                   // 143
    "Rano znalazłem siwy włos. W uchu! Jestem teraz śmiertelny, chłopcze.",                                 // 144
    "Jak to się stało?",                                                                                    // 145
    "Ktoś podmienił moją wieczorną krew na sok z czosnku. Wypiłem całą szklankę.",                          // 146
    "Mogę pożyczyć twoją perukę?",                                                                          // 147
    "Moją królewską perukę? Za tysiąc lat nie.",                                                            // 148
    "Jak mam udowodnić, że jestem panem tego zamku?",                                                       // 149
    "Pan nosi wspaniałą perukę i świecący kostur. Ty nie masz ani jednego, ani drugiego.",                  // 150
    "Dziadku, wiesz coś o świecącym kosturze?",                                                             // 151
    "Mój stary kostur? Czarodziej na balkonie trzyma go od stuleci.",                                       // 152
    "Oto on! Kostur pana zamku!",                                                                           // 153
    "Złamany i nie świeci. Ty zresztą też nie. Spraw, żeby świecił, a zapomnę o peruce.",                   // 154
    "Oto on! Świecący kostur! Czy teraz wyglądam na pana zamku?",                                           // 155
    "Świecący kostur! Mniejsza o perukę, panie. Po prostu pan zmalał. Przejście wolne!",                    // 156
    "Dziadku, wyglądasz strasznie.",                                                                        // 157
    "Dziękuję. Od obiadu postarzałem się o czterdzieści lat.",                                              // 158
    "Mogę ci jakoś pomóc?",                                                                                 // 159
    "Przynieś Graala. I przestań zadawać pytania. To męczące.",                                             // 160
    "A co do tej peruki...",                                                                                // 161
    "Nadal nie. Umieram, ale jeszcze nie zdziecinniałem.",                                                  // 162
    "Gdzie są pozostałe klucze do kraty?",                                                                  // 163
    "Jeden jest w miejskim muzeum. Pożyczyłem go im w 1743 roku. A drugi... nie mam pojęcia.",              // 164
    "Mam klucz od kotki!",                                                                                  // 165
    "Wspaniale, paniczu. Zostały już tylko dwa.",                                                           // 166
    "Dziadek mówi, że jeden klucz jest w miejskim muzeum. Jak dostanę się do miasta?",                      // 167
    "Tajnym przejściem w lochu, paniczu. Wychodzi prosto w mieście.",                                       // 168
    "Franco, co dziennik mówi o tym czymś za drzwiami skarbca?",                                            // 169
    "To Poppy, paniczu. Ulubiona ośmiornica jaśnie pana. Strzeże Graala i zjada gości.",                    // 170
    "W dzienniku stoi, że nie oprze się swojemu ulubionemu gryzakowi. Niestety, skradziono go lata temu.",  // 171
    "Dziadku, wyglądasz jeszcze gorzej.",                                                                   // 172
    "Hmm? Kto tam? Już świta? Powiedz słońcu, żeby zaczekało.",                                             // 173
    "Opowiesz mi jeszcze raz, jak to się stało?",                                                           // 174
    "Sok z czosnku... w mojej krwi... ci łowcy... chrr...",                                                 // 175
    "Dziadku, Graala pilnuje olbrzymia ośmiornica!",                                                        // 176
    "Poppy? Nie rób krzywdy mojemu małemu Poppy. To słodziak, kiedy ma swój gryzak.",                       // 177
    "Dziadku, mogę teraz pożyczyć twoją perukę?",                                                           // 178
    "Przynieś mi Graala, a dostaniesz, co zechcesz... chrr...",                                             // 179
    "To skarbiec, paniczu. Niestety jaśnie pan zapomniał szyfru.",                                          // 180
    "Pięć przycisków? Bułka z masłem.",                                                                     // 181
    "Ups. Teraz jest krata. Z trzema dziurkami od klucza.",                                                 // 182
    "Pójdę przeczytać dziennik jaśnie pana. Proszę niczego więcej nie dotykać, paniczu.",                   // 183
    "Jaśnie panie, Graal to nasza jedyna nadzieja. Ale jest pan zbyt słaby, by po niego pójść.",            // 184
    "To kogoś wyślij. Kogokolwiek! Kogo mamy?",                                                             // 185
    "Jest tylko pański wnuk, jaśnie panie. Ten, którego wygnał pan do Paryża.",                             // 186
    "On? Śpi do zachodu słońca i je palcami.",                                                              // 187
    "To rodzina, jaśnie panie. I jedyny wampir poza panem, jaki został.",                                   // 188
    "Dobrze. Sprowadź go, Franco. I pospiesz się, czuję, że nadchodzi zmarszczka.",                         // 189
    "Do tej kraty potrzebuję wszystkich trzech kluczy.",                                                    // 190
    "Muszę powstrzymać tego ptasiego złodzieja.",                                                           // 191
    "Teraz przyciski. Pięć sztuk i tylko jedna właściwa kolejność.",                                        // 192
    "Teraz przyciski. Pięć sztuk i tylko jedna właściwa kolejność.",                                        // 193
    "Zła kolejność. Drzwi nawet nie drgnęły.",                                                              // 194
    "Ojej! Co to jest?",                                                                                    // 195
    "A kysz! A kysz! Idź dokuczać komuś innemu!",                                                           // 196
    "Nie zbliżę się do Graala, póki on mnie obserwuje.",                                                    // 197
    "Dziadek śpi. Przez chwilę nie zauważy, że nie ma peruki.",                                             // 198
    "Książka z przepisami na koktajle. »Krwawa Mary, bez Mary.«",                                           // 199
    "Hmm. Nic się nie stało. Musiałem coś pomylić.",                                                        // 200
    "Słudzy robią tylko to, co im się każe. Dokładnie to, nic więcej.",                                     // 201
    "Lepiej zostawię to templariuszowi.",                                                                   // 202
    "Złamany kostur. Wciąż mrowi od resztek magii.",                                                        // 203
    "Zara świeci! Chodź tu, moja lampko nocna.",                                                            // 204
    "Biedaczysko. Bardzo długo czeka na swojego adwokata.",                                                 // 205
    "Hej, znam was! Co robicie w lochu dziadka?",                                                           // 206
    "Bazgroły na ścianie: »Dzień 3412. Adwokata nadal brak.«",                                              // 207
    "Au, moja głowa! Zabrali mi kostur... i Zarę!",                                                         // 208
    "Kici, kici!",                                                                                          // 209
    "Gorące kiełbaski, dziesięć groszy! Świeże jak wczoraj!",                                               // 210
    "Chętnie bym zjadł, ale nie mam ani grosza.",                                                           // 211
    "Mam kupon na darmową kiełbaskę!",                                                                      // 212
    "Kupon! Szczęściarz z pana. Jedna kiełbaska, już się robi!",                                            // 213
    "Kto idzie? Hasło!",                                                                                    // 214
    "Wrony latają tyłem o północy.",                                                                        // 215
    "Tylko gdy ser jest niebieski. I?",                                                                     // 216
    "Uważaj pod nogi, niebezpieczeństwo blisko.",                                                           // 217
    "Zgadza się! Ale zebranie dziś odwołane. Szefowa jest przeziębiona.",                                   // 218
    "Znowu? Dobra, pójdę do domu polerować kołki.",                                                         // 219
    "Mam nadzieję, że to była reszta hasła.",                                                               // 220
    "Wrony latają tyłem o północy.",                                                                        // 221
    "Tylko gdy ser jest niebieski.",                                                                        // 222
    "A kołek już poszedł pocztą.",                                                                          // 223
    "Źle! Ostatnia część się zmieniła. Spadaj.",                                                            // 224
    "Zmieniła się? Od kiedy? Nikt mi nigdy nic nie mówi!",                                                  // 225
    "Zakapturzeni goście i tajne hasła. To muszą być łowcy!",                                               // 226
    "Muszę dostać się do tego budynku.",                                                                    // 227
    "Przepraszam, nadal nie dostałem swojej darmowej kiełbaski.",                                           // 228
    "Przeklęty ptak!",                                                                                      // 229
    "Przepraszam, nadal nie dostałem swojej darmowej kiełbaski.",                                           // 230
    "Ten ptak mnie zrujnuje! Nie mogę rozdać kolejnej!",                                                    // 231
    "Jeszcze jedną. Proszę mi zaufać, tym razem będzie inaczej.",                                           // 232
    "Przykro mi, tylko jedna darmowa kiełbaska na klienta.",                                                // 233
    "Tym razem jestem gotowy.",                                                                             // 234
    "Dobrze. Spróbujmy jeszcze raz z kiełbaską.",                                                           // 235
    "Tym razem jestem gotowy.",                                                                             // 236
    "Pusty słupek. Ciekawe, kto zabrał z niego tabliczkę. A, no tak. Ja.",                                  // 237
    "Ósemka, zupełnie jak na drzwiach kryjówki. To powinno namieszać paru kapturom.",                       // 238
    "Hasło?",                                                                                               // 239
    "Eee... wrony latają tyłem o północy?",                                                                 // 240
    "Tylko gdy ser jest niebieski.",                                                                        // 241
    "Źle! Nie ma hasła, nie ma wejścia.",                                                                   // 242
    "Ja, eee... zapomniałem ostatniej części.",                                                             // 243
    "Miecznik?",                                                                                            // 244
    "Trzy małpy w prochowcu?",                                                                              // 245
    "Uważaj pod nogi, niebezpieczeństwo blisko.",                                                           // 246
    "Hasło przyjęte. Ale członkowie noszą szaty. Wróć, kiedy włożysz swoją.",                               // 247
    "Nie możesz zrobić wyjątku, ten jeden raz?",                                                            // 248
    "Skąd wziąć szatę? Może krawcowa w mieście by mi jakąś uszyła.",                                        // 249
    "Hasło przyjęte. Ale członkowie noszą szaty. Wróć, kiedy włożysz swoją.",                               // 250
    "Patrz! Mam na sobie szatę.",                                                                           // 251
    "Wejdź, bracie.",                                                                                       // 252
    "Tabliczka z numerem 8. Na drzwiach kryjówki jest identyczna.",                                         // 253
    "Stary nóż. Za tępy, żeby kroić masło.",                                                                // 254
    "Chochla. Dobra do zupy albo do nabierania czegokolwiek innego.",                                       // 255
    "»Wampirom wstęp wzbroniony.« Pff. Kto to niby sprawdzi?",                                              // 256
    "Ojej. Ten facet gapi się na moje kły.",                                                                // 257
    "Może lepiej będę się trzymał z dala od tej karczmy.",                                                  // 258
    "Bardzo ostry sos. Dla ludzi, którzy nie mają już kubków smakowych.",                                   // 259
    "Złoty Czosnek. Urocza nazwa dla karczmy, o ile nie jest się wampirem.",                                // 260
    "Teatr Królewski. Dom słynnej Miss Barbette.",                                                          // 261
    "Plakat dzisiejszego przedstawienia.",                                                                  // 262
    "Teatr jest zamknięty. Na cztery spusty.",                                                              // 263
    "Mam nadzieję, że nie powiedziałem im za dużo.",                                                        // 264
    "Szefowo, zwiadowcy wrócili. Zamek jest prawie niestrzeżony.",                                          // 265
    "Doskonale. Skoro stary nietoperz umiera, zamek jest nasz.",                                            // 266
    "A skarb, szefowo?",                                                                                    // 267
    "Zwłaszcza skarb. Wkrótce uderzamy.",                                                                   // 268
    "Och, czy to plan zamku?",                                                                              // 269
    "Kim jesteś?",                                                                                          // 270
    "Nowy! Nowy członek, nowa szata. Widzicie?",                                                            // 271
    "Witaj, nowy! Przekąski są w czwartki.",                                                                // 272
    "Dość pogaduszek!",                                                                                     // 273
    "Ręce precz od świętej relikwii!",                                                                      // 274
    "Fajnie jest stać na warcie?",                                                                          // 275
    "Stoję tu całą noc z maczugą. Mama myśli, że jestem dentystą.",                                         // 276
    "To o co właściwie chodzi w tym stowarzyszeniu?",                                                       // 277
    "Polujemy na wampiry. No, głównie robimy zebrania o polowaniu na wampiry.",                             // 278
    "Czy to gumowa kaczka?",                                                                                // 279
    "To święta relikwia! Oswaja bestię, która strzeże Graala.",                                             // 280
    "Hej! Odejdź od tej skrzynki!",                                                                         // 281
    "Patrz, szefowo. Tutaj jest tajne przejście.",                                                          // 282
    "Genialne! Zaznacz to!",                                                                                // 283
    "Ten nowy to geniusz!",                                                                                 // 284
    "A tędy patrolują strażnicy. Co godzinę.",                                                              // 285
    "Strażnicy? Jacy strażnicy?",                                                                           // 286
    "Zapisz to!",                                                                                           // 287
    "A tu śpi Dracula.",                                                                                    // 288
    "W schowku na miotły?",                                                                                 // 289
    "Wampiry są dziwne, szefowo.",                                                                          // 290
    "Eee... ten kawałek też jest bardzo ważny. Zaufajcie mi.",                                              // 291
    "Starożytny klucz! Jeden z trzech!",                                                                    // 292
    "Mam nadzieję, że nie powiedziałem im za dużo.",                                                        // 293
    "Lucy! Przez pani ludzi pękła moja bezcenna urna!",                                                     // 294
    "Moja ekipa? My wszystko traktujemy z miłością.",                                                       // 295
    "Piszę do pani centrali. Pani firma trafi na czarną listę!",                                            // 296
    "Napisz ten list, George, a pożałujesz.",                                                               // 297
    "Ha! Za późno. List już jest na poczcie.",                                                              // 298
    "A jeśli Lucy dowie się o pańskim liście?",                                                             // 299
    "Niemożliwe. Leży bezpiecznie na poczcie.",                                                             // 300
    "Starożytny klucz. Krata skarbca dziadka potrzebuje trzech takich.",                                    // 301
    "Nie dotykać!",                                                                                         // 302
    "Lucy, ten gość z muzeum pisze do twojej centrali. Chce, żebyś trafiła na czarną listę!",               // 303
    "George? Dużo gada. Bez dowodów nikt go nie posłucha.",                                                 // 304
    "List George'a leży tam, wśród poczty!",                                                                // 305
    "Ręce precz od poczty! Sadie, pilnuj go.",                                                              // 306
    "Złapał pan coś dzisiaj?",                                                                              // 307
    "Tylko katar.",                                                                                         // 308
    "Ryby dziś nie biorą. Przynajmniej nie bez haczyka.",                                                   // 309
    "Kupon na darmową kiełbaskę! Ale mam szczęście.",                                                       // 310
    "Ostrożnie, Sadie gryzie. Pilnuje poczty lepiej niż ja.",                                               // 311
    "Ma pan ochotę na hot doga?",                                                                           // 312
    "Zwykły hot dog? Nie, dziękuję.",                                                                       // 313
    "A co z nim nie tak?",                                                                                  // 314
    "Jem je tylko z dużą ilością ostrego sosu. Im ostrzej, tym lepiej.",                                    // 315
    "A może bardzo ostry hot dog?",                                                                         // 316
    "No, to rozumiem! Mmm... PALI! Wody! Potrzebuję wody!",                                                 // 317
    "Skarga George'a do centrali Lucy. Lucy powinna to zobaczyć.",                                          // 318
    "Maczuga z kolcami. Dobra do rozbijania różnych rzeczy. Na przykład ceramiki.",                         // 319
    "Wędka. Tyle że bez haczyka.",                                                                          // 320
    "Grzeczna psinka, Sadie.",                                                                              // 321
    "Nic tu nie ma poza niedoręczonymi listami.",                                                           // 322
    "Beczka lepkiej smoły. Potrzebuję czegoś, żeby ją nabrać.",                                             // 323
    "Łyżka smoły w kieszeni. Cudownie.",                                                                    // 324
    "Ten stary nóż jest za tępy, żeby cokolwiek przeciąć.",                                                 // 325
    "Ciemna, zimna woda. Założę się, że są tam ryby.",                                                      // 326
    "FREE",                                                                                                 // 327
    "List miłosny unoszący się na wodzie. Ktoś dostał kosza.",                                              // 328
    "Żagiel jest mocno związany. Potrzebuję czegoś ostrego, żeby go odciąć.",                               // 329
    "Oto twój dowód. Jego skarga.",                                                                         // 330
    "Ta łasica! Chłopaki, bierzcie łomy. Idziemy do muzeum!",                                               // 331
    "Tam jest. Chłopaki, niech to wygląda na wypadek.",                                                     // 332
    "Moje muzeum! Moja urna! Moja godność!",                                                                // 333
    "Poszli sobie. Może pan już wyjść.",                                                                    // 334
    "Nie mogę! Utknąłem! Wyciągnij mnie z tej urny!",                                                       // 335
    "Czy mam przechować ten klucz, póki jest pan... niedysponowany?",                                       // 336
    "Tak, tak, bierz go! Tylko mnie wyciągnij!",                                                            // 337
    "Nareszcie, chłopak z dostawą! Gdzie są klejnoty Miss Barbette?",                                       // 338
    "Klejnoty? Nie jestem żadnym chłopakiem z dostawą.",                                                    // 339
    "Bez klejnotów nie ma przedstawienia. Masz je czy nie?",                                                // 340
    "Nie przy sobie, nie. Zaraz wracam... prędzej czy później.",                                            // 341
    "I nie wracaj bez nich!",                                                                               // 342
    "Znowu ty! Miss Barbette nie spotyka się z wielbicielami.",                                             // 343
    "Ale wysłałem jej dziewięćdziesiąt dziewięć listów!",                                                   // 344
    "Listy to nie klejnoty, kochaniutki. Sio!",                                                             // 345
    "Znowu ty? Tym razem przyniosłeś klejnoty?",                                                            // 346
    "Nie przy sobie, nie. Zaraz wracam... prędzej czy później.",                                            // 347
    "Wgłębienie w kształcie ankh. Brakuje części, która tu pasuje.",                                        // 348
    "Idę prosto na policję!",                                                                               // 349
    "Prawdziwa mumia! I naszyjnik.",                                                                        // 350
    "Mam nadzieję, że nie jest przeklęty.",                                                                 // 351
    "Mumia. Wygląda lepiej niż dziadek w tej chwili.",                                                      // 352
    "Oto klejnoty. Prosto z muzeum.",                                                                       // 353
    "Och! Są jeszcze piękniejsze, niż pamiętałam. No to wejdź.",                                            // 354
    "Miss Barbette, czy zna pani niejakiego Andrew?",                                                       // 355
    "Tego, który pisze do mnie listy codziennie? Kochaniutki, rozpalam nimi w piecu.",                      // 356
    "Kochaniutki, te włosy! Pozwól, że zrobię ci coś nowoczesnego.",                                        // 357
    "Nie, dziękuję! Ale może przyniosę pani coś innego do strzyżenia.",                                     // 358
    "Duży żelazny haczyk. Dobry do łowienia ryb. Albo piratów.",                                            // 359
    "List miłosny. Bez podpisu, ale ocieka namiętnością. I morską wodą.",                                   // 360
    "Andrew, mam dla ciebie list. Od Miss Barbette!",                                                       // 361
    "Ale... nie jest podpisany.",                                                                           // 362
    "Jest nieśmiała!",                                                                                      // 363
    "Gdyby chociaż pachniał jej perfumami. Wtedy bym uwierzył.",                                            // 364
    "Ręce precz od moich perfum, kochaniutki. Kosztują więcej niż ty.",                                     // 365
    "Iii! Szczur! Szczur zombie! Victoria!",                                                                // 366
    "Tylko nie kolejny. Ten stary teatr jest ich pełen. Odsuń się!",                                        // 367
    "Perfumy Miss Barbette. Pachną różami i pieniędzmi.",                                                   // 368
    "Korba. Musi pasować do jakiejś starej maszyny.",                                                       // 369
    "Andrew, mam dla ciebie list. Od Miss Barbette!",                                                       // 370
    "Mmm, jej perfumy! To naprawdę od niej!",                                                               // 371
    "Masz, przymierz tę perukę. Czarna i elegancka, taka, jak lubi Barbette.",                              // 372
    "Wyglądam zachwycająco!",                                                                               // 373
    "Na co czekasz? Idź do niej!",                                                                          // 374
    "W takim stanie? Najpierw muszę coś zrobić ze swoim wyglądem.",                                         // 375
    "Na co czekasz? Idź do niej!",                                                                          // 376
    "Nie, dopóki nie odpowie na moje listy.",                                                               // 377
    "To czemu wciąż tu jesteś?",                                                                            // 378
    "Masz rację! Barbette, nadchodzę!",                                                                     // 379
    "Nareszcie sobie poszedł.",                                                                             // 380
    "Co powiesz na tę perukę? Pasowałaby ci.",                                                              // 381
    "To jest martwe zwierzę!",                                                                              // 382
    "Co powiesz na tę perukę? Pasowałaby ci.",                                                              // 383
    "Czarna, owszem, ale taka fryzura wyszła z mody dwieście lat temu.",                                    // 384
    "To może ta stylowa peruka?",                                                                           // 385
    "Stylowa, ale biała? Barbette lubi tylko mrocznych, tajemniczych mężczyzn.",                            // 386
    "Nie wolałbyś robić czegoś innego?",                                                                    // 387
    "Wolałbym być z Miss Barbette. Ale ona nie chce się ze mną widzieć.",                                   // 388
    "Po co my tu właściwie jesteśmy?",                                                                      // 389
    "Polujemy na wampiry. No, głównie robimy zebrania o polowaniu na wampiry.",                             // 390
    "Opowiedz mi o Miss Barbette.",                                                                         // 391
    "Gwiazda teatru! Piszę do niej codziennie, ale nigdy nie odpisuje.",                                    // 392
    "Czy Miss Barbette w końcu odpisała?",                                                                  // 393
    "Jeszcze nie. Poczta pewnie się spóźnia. Od trzech lat.",                                               // 394
    "Czemu ciągle wpatrujesz się w to lustro?",                                                             // 395
    "Trenuję czarujący wyraz twarzy. Ale te włosy... Zanim mnie zobaczy, potrzebuję eleganckiej peruki.",   // 396
    "Otworzyłem kratę, dziadku!",                                                                           // 397
    "Wspaniale! Teraz przyciski, we właściwej kolejności. Jakiej? Jestem stary, nie jestem notesem.",       // 398
    "Święta relikwia. Pisk!",                                                                               // 399
    "Zobacz, co mam, Poppy! Aport!",                                                                        // 400
    "Olbrzymia ośmiornica pilnuje Graala. Osiem ramion, zero szans.",                                       // 401
    "Za szybki na klatkę!",                                                                                 // 402
    "FREE",                                                                                                 // 403
    "Może pani nadać tej peruce nowoczesny szlif?",                                                         // 404
    "Zostaw to mnie.",                                                                                      // 405
    "Voilà! Très chic.",                                                                                    // 406
    "Urna jest rozbita. Ups.",                                                                              // 407
    "Proszę pić, jaśnie panie. Panicz Vimble przyniósł panu Graala.",                                       // 408
    "Znów jestem młody! Znów potężny! Franco, moja królewska peruka!",                                      // 409
    "Chwila. Gdzie jest moja peruka? GDZIE JEST MOJA PERUKA?",                                              // 410
    "Vimble!!!",                                                                                            // 411
    "Eee, chyba czegoś zapomniałem w mieście. Pa!",                                                         // 412
    "Ankh, starożytny egipski symbol życia. Przydatny dla wampira.",                                        // 413
    "Nie dokarmiaj mi psa, młody człowieku!",                                                               // 414
    "Ser w teatrze? Pasuje do dziur w scenariuszu.",                                                        // 415
    "Potrzebuję pułapki na tego ptaka. Czegoś lepkiego.",                                                   // 416
    "A kysz! A kysz! Idź dokuczać komuś innemu!",                                                           // 417
    "Łowienie bez haczyka? Cóż, i tak spróbujmy.",                                                          // 418
    "Muzeum ma nowy eksponat.",                                                                             // 419
    "Manekin. Najlepiej ubrana osoba w pokoju.",                                                            // 420
    "Ten manekin ma idealną postawę. Sztywna konkurencja.",                                                 // 421
    "Manekin nigdy nie śmieje się z moich żartów. Trudna publiczność.",                                     // 422
    "To ostatni klucz! Wracam do zamku.",                                                                   // 423
    "Kiedy oni są zajęci, rozejrzę się trochę.",                                                            // 424
    "Poppy! Oddaj mi Graala!",                                                                              // 425
    "Grrrblblbl!",                                                                                          // 426
    "Miecze, topory, gumowa kaczka... Jest uzbrojony po same macki.",                                       // 427
    "Poppy, bądź grzecznym chłopcem i oddaj to!",                                                           // 428
    "Grrrblblbl!",                                                                                          // 429
    "Puść Graala, Poppy! To nie zabawka!",                                                                  // 430
    "Zabrał Graala! Wracaj tu!",                                                                            // 431
    "Poppy! Rzuć tego Graala!",                                                                             // 432
    "Poppy, wracaj tutaj!",                                                                                 // 433
    "Proszę, Poppy, oddaj mi Graala! Już nigdy nie nazwę cię kalmarem w panierce!",                         // 434
    "Proszę, przestań uciekać! Jestem na to za stary. No, mam sto dwanaście lat.",                          // 435
    "Koniec broni! Czym teraz we mnie rzucisz?",                                                            // 436
    "Mam go! Vimble jeden, ośmiornica zero!",                                                               // 437
    "Zła droga. Już tu byłem.",                                                                             // 438
    "Poppy! Dziadek będzie tobą bardzo rozczarowany!",                                                      // 439
    "Grrrblblbl!",                                                                                          // 440
    "Ha! Pudło!",                                                                                           // 441
    "Znowu pudło! Osiem ramion i żadne nie umie celować.",                                                  // 442
    "Dobry wieczór! Poproszę najlepsze czerwone. Bardzo czerwone.",                                         // 443
    "Ostatnia szansa, Poppy. Oddaj mi Graala!",                                                             // 444
    "Proszę, Poppy, oddaj mi Graala! Już nigdy nie nazwę cię kalmarem w panierce!",                         // 445
    "Grrrblblbl!",                                                                                          // 446
    "Graal! Nareszcie jest mój!",                                                                           // 447
    "Nikt nie przefrunie Vimble'a!",                                                                        // 448
    "Trzymaj się, dziadku. Wracam do domu!",                                                                // 449
    "Dziadku! Mam Graala!",                                                                                 // 450
    "Brawo, paniczu Vimble! W samą porę.",                                                                  // 451
    "Hmm? Kto tam? Już świta? Powiedz słońcu, żeby zaczekało.",                                             // 452
    "Dziadku, wyglądasz strasznie.",                                                                        // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one Polish text for every dialogue row");

}  // namespace

// The rows sit in an unnamed namespace, so other files can reach them only through this object. A
// namespace-scope const has internal linkage unless an earlier declaration makes it extern, so its
// name must match the one the header declares. kRows has static storage, so its rows and their
// literals last for the whole run. The assert above checks the row count, not the order: drop the
// text of row 12 and add a line at the end, and the count still matches while rows 13 onward each
// show under the number before, so 13 is read as 12.
const DialogueTextTable kDialogueTextPolish = kRows;

}  // namespace game
