// The hint table in Swedish: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// Holds the Swedish hints, matching the Portuguese table step for step, so the two can be compared
// entry by entry when a puzzle changes. Within an objective the last entry is played first and
// step 1 last: here the search of the takeaway bag stands at the bottom and the shot at the lock
// on top. An entry is two strings parted by a comma, and long strings are split into pieces that
// the compiler joins. A lost comma between hint and solution would therefore fuse them into one
// text.
constexpr HintStep kObjective0[] = {
    {"Ett välriktat skott skulle kunna spräcka låset på kistan.",
     "Använd det laddade armborstet på kistan för att skjuta upp låset och befria Franco."},
    {"Kultisterna lämnade sitt armborst kvar. Det behöver bara något att skjuta med.",
     "Ta armborstet och kombinera det med träpålen i inventariet."},
    {"En träpåle sitter fast i akvariet, men Zara är i vägen.",
     "Använd fiskskålen på akvariet för att fånga Zara medan hon stirrar på köttet, och ta sedan träpålen."},
    {"Zara är hungrig. Ge henne något att stirra på innan du försöker fånga henne.",
     "Använd köttbiten på tallriken och ta den tomma fiskskålen."},
    {"Någon är inlåst i Vimbles kista. Leta i rummet efter något användbart.",
     "Rota i hämtmatspåsen och ta fram köttbiten."},
};
// The bellows are needed twice: step 6 fills them at the dust cloud, and step 5 empties that dust
// on the armour to give the maid work. The crown hangs in the chandelier, which is why it is
// fetched in bat shape. Zara, caught in objective 0, returns in step 3, where the fireflies she
// eats give her the glow that restores the staff in step 2.
constexpr HintStep kObjective1[] = {
    {"Den talande statyn i hallen släpper bara förbi slottets herre. När den öppnas, gå ner.",
     "Visa den lagade staven för statyn i hallen och ta sedan den öppna gången bakom den ner till "
     "fängelsehålan."},
    {"Trollkarlens stav är trasig och har förlorat sitt sken.",
     "Ta den trasiga staven och kombinera den med den lysande Zara i fiskskålen."},
    {"Zara är hungrig igen, och eldflugorna på balkongen lyser så fint.",
     "Ställ Zara i fiskskålen vid eldflugorna på balkongen, låt henne äta upp dem och ta tillbaka den "
     "lysande Zara."},
    {"De tre riddarna på balkongen håller fram tomma skålar. En målning i arbetsrummet visar vad som hör "
     "var.",
     "Lägg kronan i vänstra riddarens skål, vildsvinshuvudet i den mittersta och miniatyrträdet i den "
     "högra."},
    {"Zombiepigan viftar bort fladdermusen från kronan i ljuskronan. Ge henne något att städa.",
     "Använd den dammfyllda blåsbälgen på rustningen i hallen. När pigan går, hämta kronan som "
     "fladdermus."},
    {"Slottet är alldeles för rent för Vimbles planer. En lat zombie på balkongen kan ändra på det.",
     "Ta blåsbälgen i arbetsrummet, skicka butlern på balkongen tillbaka till jobbet och använd blåsbälgen "
     "på dammolnet."},
};
// In step 1 the tune has to come before the grab, because the cat stays out of reach until the
// organ scares it down. The key it carries is one of the three that the security gate asks for in
// objective 7.
constexpr HintStep kObjective2[] = {
    {"Katten i arbetsrummet bär en nyckel. En melodi från orgeln kan skrämma ner den.",
     "Använd den hålslagna pianorullen på orgeln i arbetsrummet. När katten hoppar ner, ta upp den och ta "
     "skelettnyckeln."},
    {"Orgeln i arbetsrummet saknar en rulle. Något i fängelsehålan är fullt av hål.",
     "Öppna järnjungfrun i fängelsehålan och ta ut den hålslagna pianorullen."},
};
// Step 2 must come first, since the new lever opens the grating that step 1 leaves by. Step 1
// names no item: the flight as a bat follows from the tap on the grating.
constexpr HintStep kObjective3[] = {
    {"Gallret till den hemliga gången är öppet. Staden ligger bortom det.",
     "Tryck på det öppna gallret i fängelsehålan; Vimble flyger som fladdermus genom den hemliga gången till "
     "staden."},
    {"Hålet i fängelsehålans vägg saknar en spak. Ett ben håller inte.",
     "Ta promenadkäppen från sovrummet, stick in den i hålet i fängelsehålan och dra i den nya spaken."},
};
// The password from steps 7 to 5 is not enough, as the doorkeeper also wants a robe. The sausage
// seller sharpens the old knife in step 4, the sharp knife cuts the sail loose in step 3, the
// tailor sews the canvas in step 2 and step 1 puts the robe on. The colon in "8:a" is the Swedish
// way of writing a figure as a noun, so it is not a slip.
constexpr HintStep kObjective4[] = {
    {"Dörrvakten släpper bara in medlemmar i kåpor.",
     "Använd kåpan på gömställets dörr på gatan vid puben; Vimble tar på sig den och blir insläppt."},
    {"Skräddaren på affärsgatan kunde sy en kåpa om hon hade tyg.",
     "Ge segelduken till skräddaren på affärsgatan; hon syr en kåpa av den."},
    {"Den vassa kniven kan skära loss något stort i hamnen.",
     "Använd den vassa kniven på seglet i hamnen och ta segelduken."},
    {"Medlemmar bär kåpor. En kåpa kräver tyg, och den gamla kniven är för slö.",
     "Ta den gamla kniven på gatan vid puben och låt korvförsäljaren på affärsgatan slipa den."},
    {"Vimble har hört hela lösenordet nu. Försök igen vid gömställets dörr.",
     "Knacka på gömställets dörr på gatan vid puben och avsluta lösenordet med kultistens fras."},
    {"Med skylten på galgen ser lagerdörren ut som gömställets dörr. Någon kanske kommer och knackar.",
     "Tryck på lagerdörren på affärsgatan och lyssna på kultisten som kommer och säger lösenordet."},
    {"Gömställets dörr har en 8:a på sig. En till 8:a kan lura en kultist.",
     "Ta skylten med nummer 8 på gatan vid puben och häng den på galgen på affärsgatan."},
};
// Sliding the rods comes second, because the leader watches Vimble until the blueprint distracts
// her. The text asks for few moves and gives no figure.
constexpr HintStep kObjective5[] = {
    {"Skrinet i gömstället rymmer en nyckel, men ledaren håller noga ögonen på Vimble.",
     "Låtsas rätta ritningen för att distrahera ledaren, och öppna sedan skrinet genom att skjuta stavarna "
     "på få drag."},
};
// The free sausage of step 8 is lost to the raven, so step 6 asks for another, and only after the
// sign is tarred; asked for earlier, it would be stolen too. The tar comes from step 7, and the
// hot dog the stuck raven drops goes with the sauce in step 5. Step 3 fits on one line but is
// still a pair of hint and solution.
constexpr HintStep kObjective6[] = {
    {"Efter plundringen kan George inte vakta nyckeln längre.",
     "Erbjud dig på museet att ta hand om solnyckeln medan George sitter fast i urnan, och ta den."},
    {"Lucy, budchefen på gatan vid puben, borde läsa vad George skrev om hennes firma.",
     "Ge klagobrevet till Lucy på gatan vid puben och följ hennes gäng till museet."},
    {"Sadie är upptagen, så ingen vaktar posten längre.", "Ta Georges klagobrev från posten i hamnen."},
    {"Hunden Sadie morrar åt alla som närmar sig posten. Hundar älskar ben.",
     "Ge benet från fängelsehålan till Sadie i hamnen. Det brutna benet duger lika bra."},
    {"Postmästaren i hamnen vaktar posten. Han ser ut att gilla stark mat.",
     "Kombinera varmkorven med den starka såsen från gatan vid puben och ge den till postmästaren."},
    {"Korpen sätter sig gärna på butiksskyltarna. Gör en av dem klibbig.",
     "Stryk tjäran på skräddarens skylt och be om en korv till. Korpen fastnar och släpper varmkorven."},
    {"Korpen stjäl varenda korv. Något klibbigt kan stoppa den.",
     "Ta sleven på gatan vid puben och använd den på tjärtunnan i hamnen."},
    {"George vaktar solnyckeln på museet. En gratis korv är en bra början.",
     "Ta kupongen på museet och ge den till korvförsäljaren på affärsgatan."},
};
// The ordinals in step 1 give the order of pressing, so the fifth button from the left goes first:
// 5, 3, 4, 2, 1. Counted from the right the same presses would be 1, 3, 2, 4, 5, so the words
// "från vänster" must stay.
constexpr HintStep kObjective7[] = {
    {"Stendörrens fem knappar fungerar bara i rätt ordning. Sedan väntar valvet.",
     "Tryck på knapparna räknat från vänster: femte, tredje, fjärde, andra, första. Gå sedan in i valvet "
     "från hallen."},
    {"Säkerhetsgallret framför valvet har tre nyckelhål, och Vimble har tre uråldriga nycklar.",
     "Använd skelettnyckeln, månnyckeln och solnyckeln på säkerhetsgallret, i vilken ordning som helst."},
};
// Andrew needs the wig, the letter and the scent before he leaves, and only then is the toy free
// for step 1. Two cheeses occur: the rat sits by the one in the bedroom, where the cage catches it
// in step 4, and is let loose on the one in the theatre in step 3. Of the nine switches in step
// 12, numbers 1, 3, 5 and 7 go on and 2, 4, 6, 8 and 9 stay off.
constexpr HintStep kObjective8[] = {
    {"Andrew är ute och uppvaktar, så Vimble kan ta den heliga reliken i gömstället. Poppy älskar att leka.",
     "Ta tuggleksaken i gömstället och använd den på Poppy i valvet."},
    {"Ett kärleksbrev charmar bättre om det doftar gott.",
     "Kombinera kärleksbrevet med parfymen och ge det parfymerade kärleksbrevet till Andrew i gömstället."},
    {"Miss Barbette tål inte råttor. Släpp lös en på teatern.",
     "Använd zombieråttan på osten på teatern och ta upp parfymen efter bråket."},
    {"Zombieråttan sitter vid osten i sovrummet. Något med galler kunde hålla den.",
     "Använd fågelburen på zombieråttan i sovrummet."},
    {"Barbettes parfym vore bra, och en råtta skulle skrämma henne. Draculas återupplivare har en.",
     "Ta veven på teatern och använd den på återupplivaren i Draculas sovrum."},
    {"Andrew behöver också kärleksord. Något kanske ligger på botten i hamnen.",
     "Kombinera fiskespöet från gömstället med kroken från teatern och fiska i vattnet i hamnen."},
    {"Andrew vid spegeln i gömstället skulle se stilig ut i en flott svart peruk.",
     "Ge den flotta svarta peruken till Andrew vid spegeln i gömstället."},
    {"Andrew gillar mörker. Bläckfisken i arbetsrummet kan ett och annat om bläck.",
     "Knacka på akvariet i arbetsrummet så att bläckfisken färgar vattnet, och doppa peruken i det svarta "
     "akvariet."},
    {"Peruken är för enkel för Andrew. Victoria på teatern klipper peruker.",
     "Ge peruken eller den svarta peruken till Victoria på teatern; hon klipper den till en flott peruk."},
    {"Andrew, vakten i gömstället, vill imponera på Miss Barbette. Draculas peruk skulle hjälpa.",
     "Ta peruken i Draculas sovrum på slottet."},
    {"Victoria på teatern vill ha Miss Barbettes smycken. Halsbandet duger.",
     "Ta halsbandet ur sarkofagen och ge det till Victoria på teatern."},
    {"Bakom luckan väntar nio brytare. Bara de rätta fyra öppnar sarkofagen.",
     "Slå på brytarna 1, 3, 5 och 7, räknat rad för rad uppifrån vänster."},
    {"Ankhet från urnan passar till något mycket gammalt på museet.",
     "Ta ankhet och använd det på sarkofagens lucka på museet."},
    {"Poppy vaktar Graalen. På museet sitter George fortfarande fast i urnan. Något tungt kunde hjälpa.",
     "Ta spikklubban i gömstället och använd den på urnan på museet."},
};
// Each fight solution starts with what Poppy holds, because that decides where to land and in
// which shape. With the axe the right perch is the shield gargoyle, but landing there as a bat is
// not the solution. Sword and toy both ask for the bat, on the praying and the spear gargoyle.
constexpr HintStep kObjective9[] = {
    {"Poppy har bara tuggleksaken kvar före Graalen.",
     "När Poppy håller tuggleksaken, flyg fladdermusen till spjutgargoylen och landa där som fladdermus."},
    {"Nu yxan. Den här gången måste Vimble sitta på en gargoyle i sin egen skepnad.",
     "När Poppy håller yxan, landa på sköldgargoylen som Vimble, inte som fladdermus."},
    {"Poppy slår efter allt som sitter på en gargoyle. Få honom att tappa svärdet i stenen.",
     "När Poppy håller svärdet, flyg fladdermusen till den bedjande gargoylen och landa där som fladdermus."},
    {"Poppy flydde med Graalen. Följ slemspåret tills Vimble står öga mot öga med honom.",
     "Ta gången märkt med Poppys slem i varje mystiskt rum och gå sedan vidare genom utgången till höger."},
};

}  // namespace

// Row order must match the array numbers, counted from zero: the fourth row, the visit to the
// town, takes kObjective3. Moving a title alone would put it above another objective's steps. The
// array names also occur in the Portuguese file without a clash, since the unnamed namespace keeps
// them local. The 3 in the name is the index of Swedish in the arrays by language.
constexpr HintTable HintText3{{
    {"Hjälp Franco ut ur kistan.", kObjective0},
    {"Hitta en väg ner till fängelsehålan.", kObjective1},
    {"Skaffa skelettnyckeln.", kObjective2},
    {"Besök staden.", kObjective3},
    {"Ta dig in i gömstället.", kObjective4},
    {"Hitta månnyckeln.", kObjective5},
    {"Hitta solnyckeln.", kObjective6},
    {"Öppna valvdörren.", kObjective7},
    {"Hitta ett sätt att klara av jättebläckfisken.", kObjective8},
    {"Ta den heliga Graalen från Poppy.", kObjective9},
}};
// Placed beside the table so that a wrong shape is reported against this language when building,
// not when a player opens a hint.
static_assert(hasHintShape(HintText3));

}  // namespace game
