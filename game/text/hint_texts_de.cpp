// The hint table in German: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// The anonymous namespace keeps this array local to the file, so the English file can use the same
// names. The rows run against the order of play: the take-away bag in the last row is step 5 and
// comes first, the crossbow shot at the top is step 1. hintStepOf turns step 5 into index 4. A row
// inserted in the middle renumbers the rows after it, so the same change is due in the other
// languages.
constexpr HintStep kObjective0[] = {
    {"Ein gut gezielter Schuss könnte das Schloss des Sargs sprengen.",
     "Benutze die geladene Armbrust mit dem Sarg, um das Schloss aufzuschießen und Franco zu befreien."},
    {"Die Kultisten haben ihre Armbrust zurückgelassen. Ihr fehlt nur etwas zum Schießen.",
     "Nimm die Armbrust und kombiniere sie im Inventar mit dem Holzpflock."},
    {"Im Aquarium steckt ein Holzpflock, aber Zara ist im Weg.",
     "Benutze das Fischglas mit dem Aquarium, um Zara zu fangen, während sie das Fleisch anstarrt. Nimm dann "
     "den Holzpflock."},
    {"Zara hat Hunger. Gib ihr etwas zum Anstarren, bevor du sie fängst.",
     "Lege das Stück Fleisch auf den Teller und nimm das leere Fischglas."},
    {"Jemand ist in Vimbles Sarg eingesperrt. Sieh dich im Zimmer nach etwas Nützlichem um.",
     "Durchsuche die Imbisstüte und nimm das Stück Fleisch heraus."},
};
// Neighbouring literals without a comma join into one text, so the space before a closing quote
// belongs to the sentence: "als " and "Fledermaus." give "als Fledermaus." A comma at such a break
// would start a third field, which HintStep does not have, and the build would stop. A comma lost
// between hint and solution would merge the two, leave the solution empty and fail the
// static_assert at the end.
constexpr HintStep kObjective1[] = {
    {"Die sprechende Statue in der Halle lässt nur den Herrn des Schlosses vorbei. Ist sie offen, geh "
     "hinunter.",
     "Zeig der Statue in der Halle den reparierten Stab und nimm dann den offenen Gang dahinter hinunter ins "
     "Verlies."},
    {"Der Stab des Zauberers ist zerbrochen und hat sein Leuchten verloren.",
     "Heb den zerbrochenen Stab auf und kombiniere ihn mit der leuchtenden Zara im Fischglas."},
    {"Zara hat wieder Hunger, und die Glühwürmchen auf dem Balkon leuchten so schön.",
     "Stell Zara im Fischglas neben die Glühwürmchen auf dem Balkon, lass sie fressen und nimm die "
     "leuchtende Zara wieder mit."},
    {"Die drei Ritter auf dem Balkon halten leere Schalen. Ein Gemälde im Arbeitszimmer zeigt, was wohin "
     "gehört.",
     "Leg die Krone in die Schale des linken Ritters, den Keilerkopf in die mittlere und den Miniaturbaum in "
     "die rechte."},
    {"Das Zombie-Dienstmädchen verscheucht die Fledermaus von der Krone am Kronleuchter. Gib ihr etwas zu "
     "putzen.",
     "Benutze den Blasebalg voller Staub mit der Rüstung in der Halle. Wenn das Dienstmädchen geht, hol die "
     "Krone als "
     "Fledermaus."},
    {"Das Schloss ist viel zu sauber für Vimbles Pläne. Ein fauler Zombie auf dem Balkon könnte das ändern.",
     "Nimm den Blasebalg im Arbeitszimmer, schick den Butler auf dem Balkon an die Arbeit und benutze den "
     "Blasebalg mit der Staubwolke."},
};
// Step 2 yields the piano roll that step 1 plays, so the pair must stay in this order; swapped
// rows would still pass the shape check. The item is called "durchlöcherte Notenrolle" in both
// solutions, which lets the player recognise it. The Skelettschlüssel won here is asked for again
// in kObjective7.
constexpr HintStep kObjective2[] = {
    {"Die Katze im Arbeitszimmer trägt einen Schlüssel. Eine Melodie der Orgel könnte sie verscheuchen.",
     "Benutze die durchlöcherte Notenrolle mit der Orgel im Arbeitszimmer. Springt die Katze herunter, heb "
     "sie auf und nimm den Skelettschlüssel."},
    {"Der Orgel im Arbeitszimmer fehlt eine Rolle. Im Verlies ist etwas voller Löcher.",
     "Öffne die eiserne Jungfrau im Verlies und nimm die durchlöcherte Notenrolle heraus."},
};
// Two rows, just as many as kObjective2 and kObjective7, so the shape check cannot tell these
// arrays apart. Exchanging two of them in the table would compile and put the wrong hints under a
// title.
constexpr HintStep kObjective3[] = {
    {"Das Tor zum Geheimgang ist offen. Dahinter liegt die Stadt.",
     "Tippe auf das offene Tor im Verlies; Vimble fliegt als Fledermaus durch den Geheimgang in die Stadt."},
    {"Dem Loch in der Wand des Verlieses fehlt ein Hebel. Ein Knochen hält nicht.",
     "Hol den Spazierstock aus dem Schlafzimmer, steck ihn in das Loch im Verlies und zieh den neuen Hebel."},
};
// Two chains follow each other. Steps 7 to 5 win the password: hang up the sign, overhear the
// cultist, knock. Steps 4 to 2 win the robe: sharpen the knife, cut the sail, have it sewn.
// Knowing the password does not finish the objective, because the doorkeeper in step 1 still asks
// for the robe.
constexpr HintStep kObjective4[] = {
    {"Die Pförtnerin lässt nur Mitglieder in Kutten durch die Tür.",
     "Benutze die Kutte mit der Tür des Verstecks in der Kneipenstraße; Vimble zieht sie an und wird "
     "eingelassen."},
    {"Die Schneiderin in der Ladenstraße könnte eine Kutte nähen, wenn sie Stoff hätte.",
     "Gib der Schneiderin in der Ladenstraße das Segeltuch; sie näht daraus eine Kutte."},
    {"Mit dem scharfen Messer ließe sich am Hafen etwas Großes losschneiden.",
     "Benutze das scharfe Messer mit dem Segel am Hafen und nimm das Segeltuch."},
    {"Mitglieder tragen Kutten. Dafür braucht es Stoff, und das alte Messer ist zu stumpf.",
     "Nimm das alte Messer in der Kneipenstraße und lass es vom Wurstverkäufer in der Ladenstraße "
     "schärfen."},
    {"Vimble kennt jetzt die ganze Parole. Versuch es noch einmal an der Tür des Verstecks.",
     "Klopf an die Tür des Verstecks in der Kneipenstraße und beende die Parole mit dem Satz des "
     "Kultisten."},
    {"Mit dem Schild am Kleiderbügel sieht die Lagertür wie die Tür des Verstecks aus. Vielleicht klopft "
     "dort "
     "jemand.",
     "Tippe auf die Lagertür in der Ladenstraße und hör dem Kultisten zu, der die Parole sagt."},
    {"An der Tür des Verstecks steht eine 8. Eine zweite 8 könnte einen Kultisten täuschen.",
     "Nimm das Schild mit der Nummer 8 in der Kneipenstraße und häng es an den Kleiderbügel in der "
     "Ladenstraße."},
};
// With a single row, step 1 is both the first and the last: hintStepOf returns index 0 for it and
// null for step 2. The solution therefore carries two actions in their needed order, first the
// distraction, then the lockbox, since the leader is watching until she is distracted.
constexpr HintStep kObjective5[] = {
    {"Die Kassette im Versteck enthält einen Schlüssel, aber die Anführerin beobachtet Vimble genau.",
     "Tu so, als würdest du den Bauplan verbessern, um die Anführerin abzulenken. Öffne dann die Kassette "
     "mit wenigen Zügen."},
};
// Each step clears the way for the one above it. The coupon (step 8) brings a sausage, which the
// raven steals; the tar (7 and 6) stops the raven and leaves the hotdog; the hotdog (5) and the
// bone (4) deal with the postmaster and the dog; only then can the letter be taken (3) and given
// to Lucy (2), whose raid leaves the key unguarded (1).
constexpr HintStep kObjective6[] = {
    {"Nach dem Überfall kann George den Schlüssel nicht mehr bewachen.",
     "Biete im Museum an, auf den Sonnenschlüssel aufzupassen, während George in der Urne steckt, und nimm "
     "ihn."},
    {"Lucy, die Chefin der Kuriere in der Kneipenstraße, sollte lesen, was George über ihre Firma schreibt.",
     "Gib Lucy in der Kneipenstraße den Beschwerdebrief und folge ihrer Truppe ins Museum."},
    {"Sadie ist beschäftigt, niemand bewacht mehr die Post.",
     "Nimm Georges Beschwerdebrief aus der Post am Hafen."},
    {"Die Hündin Sadie knurrt jeden an, der der Post zu nahe kommt. Hunde lieben Knochen.",
     "Gib Sadie am Hafen den Knochen aus dem Verlies. Der zerbrochene Knochen tut es auch."},
    {"Der Postmeister am Hafen bewacht die Post. Er sieht aus, als äße er gern scharf.",
     "Kombiniere den Hotdog mit der scharfen Soße aus der Kneipenstraße und gib ihn dem Postmeister."},
    {"Der Rabe sitzt gern auf den Ladenschildern. Mach eines davon klebrig.",
     "Streich den Teer auf das Schild der Schneiderin und hol dir noch ein Würstchen. Der Rabe bleibt kleben "
     "und lässt den Hotdog."},
    {"Der Rabe stiehlt jedes Würstchen. Etwas Klebriges könnte ihn aufhalten.",
     "Nimm die Kelle in der Kneipenstraße und benutze sie mit dem Teerfass am Hafen."},
    {"George bewacht den Sonnenschlüssel im Museum. Ein Gratiswürstchen ist ein guter Anfang.",
     "Nimm den Gutschein im Museum und gib ihn dem Wurstverkäufer in der Ladenstraße."},
};
// The two solutions differ in how strict they are. The keys of step 2 go in "in beliebiger
// Reihenfolge", while the buttons of step 1 work in one sequence only: 5, 3, 4, 2, 1, counted from
// the left. The shape check sees just that the text is not empty, so a changed ordinal would go
// unnoticed here.
constexpr HintStep kObjective7[] = {
    {"Die fünf Knöpfe der Steintür wirken nur in der richtigen Reihenfolge. Dann wartet die Schatzkammer.",
     "Drück die Knöpfe von links gezählt: fünften, dritten, vierten, zweiten, ersten. Geh dann von der Halle "
     "in "
     "die Schatzkammer."},
    {"Das Sicherheitsgitter vor der Schatzkammer hat drei Schlüssellöcher, und Vimble hat drei uralte "
     "Schlüssel.",
     "Benutze den Skelettschlüssel, den Mondschlüssel und den Sonnenschlüssel mit dem Sicherheitsgitter, in "
     "beliebiger Reihenfolge."},
};
// The longest objective: step 14 is index 13, and step 15 gives null. Several errands run through
// it. Steps 14 to 11 lead to the necklace for Victoria, 10 to 7 turn the wig into a black fancy
// one, 6 fishes for the love letter, and 5 to 3 win the perfume. Step 2 needs both letter and
// perfume, so it has to come after those two errands.
constexpr HintStep kObjective8[] = {
    {"Andrew ist auf Brautschau, also kann Vimble die heilige Reliquie im Versteck nehmen. Poppy spielt so "
     "gern.",
     "Nimm das Kauspielzeug im Versteck und benutze es mit Poppy in der Schatzkammer."},
    {"Ein Liebesbrief wirkt besser, wenn er gut duftet.",
     "Kombiniere den Liebesbrief mit dem Parfüm und gib Andrew im Versteck den parfümierten Liebesbrief."},
    {"Miss Barbette kann Ratten nicht ausstehen. Lass eine im Theater frei.",
     "Benutze die Zombieratte mit dem Käse im Theater und heb nach der Rauferei das Parfüm auf."},
    {"Die Zombieratte sitzt beim Käse im Schlafzimmer. Etwas mit Gitterstäben könnte sie halten.",
     "Benutze den Vogelkäfig mit der Zombieratte im Schlafzimmer."},
    {"Barbettes Parfüm wäre nützlich, und eine Ratte würde sie erschrecken. Draculas Wiederbeleber enthält "
     "eine.",
     "Nimm die Kurbel im Theater und benutze sie mit dem Wiederbeleber in Draculas Schlafzimmer."},
    {"Andrew braucht auch Worte der Liebe. Am Grund des Hafens liegt vielleicht etwas.",
     "Kombiniere die Angel aus dem Versteck mit dem Haken aus dem Theater und angle im Wasser am Hafen."},
    {"Andrew am Spiegel im Versteck sähe mit einer schicken schwarzen Perücke umwerfend aus.",
     "Gib Andrew am Spiegel im Versteck die schicke schwarze Perücke."},
    {"Andrew mag es dunkel. Der Krake im Arbeitszimmer versteht etwas von Tinte.",
     "Klopf an das Aquarium im Arbeitszimmer, damit der Krake das Wasser färbt, und tauch die Perücke in das "
     "schwarze Aquarium."},
    {"Die Perücke ist Andrew zu schlicht. Victoria im Theater frisiert Perücken.",
     "Gib Victoria im Theater die Perücke oder die schwarze Perücke; sie schneidet eine schicke daraus."},
    {"Andrew, der Wächter im Versteck, will Miss Barbette beeindrucken. Draculas Perücke würde helfen.",
     "Nimm die Perücke in Draculas Schlafzimmer im Schloss."},
    {"Victoria im Theater will Miss Barbettes Schmuck. Die Halskette genügt.",
     "Nimm die Halskette aus dem Sarkophag und gib sie Victoria im Theater."},
    {"Hinter der Klappe warten neun Schalter. Nur die richtigen vier öffnen den Sarkophag.",
     "Schalte die Schalter 1, 3, 5 und 7 ein, reihenweise von oben links gezählt."},
    {"Das Anch aus der Urne passt zu etwas sehr Altem im Museum.",
     "Heb das Anch auf und benutze es mit der Klappe des Sarkophags im Museum."},
    {"Poppy bewacht den Gral. Im Museum steckt George noch in der Urne. Etwas Schweres könnte helfen.",
     "Nimm den Morgenstern im Versteck und benutze ihn mit der Urne im Museum."},
};
// The shape Vimble lands in matters as much as the place: as the bat on the praying gargoyle (step
// 3) and the spear gargoyle (step 1), but as himself on the shield gargoyle (step 2). In
// "Schild-Wasserspeier" the word means a shield, whereas "das Schild" in kObjective4 is a sign.
constexpr HintStep kObjective9[] = {
    {"Poppy bleibt nur noch das Kauspielzeug, dann kommt der Gral.",
     "Wenn Poppy das Kauspielzeug hält, flieg mit der Fledermaus zum Speer-Wasserspeier und lande dort als "
     "Fledermaus."},
    {"Als Nächstes die Axt. Diesmal muss Vimble in seiner eigenen Gestalt auf einem Wasserspeier sitzen.",
     "Wenn Poppy die Axt hält, lande als Vimble auf dem Schild-Wasserspeier, nicht als Fledermaus."},
    {"Poppy schlägt nach allem, was auf einem Wasserspeier sitzt. Lass ihn das Schwert im Stein verlieren.",
     "Wenn Poppy das Schwert hält, flieg mit der Fledermaus zum betenden Wasserspeier und lande dort als "
     "Fledermaus."},
    {"Poppy ist mit dem Gral geflohen. Folge der Schleimspur, bis Vimble ihm gegenübersteht.",
     "Nimm in jedem rätselhaften Raum den Gang mit Poppys Schleim und geh dann durch den Ausgang rechts "
     "weiter."},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, constexpr
// would make the name local to this file and hintTableFor could not link to it. The spans point
// into the arrays above, which live as long as the program, so a reference to the table stays
// usable throughout. The outer braces belong to std::array, the inner ones to the array it holds.
constexpr HintTable HintText1{{
    {"Hilf Franco aus dem Sarg.", kObjective0},
    {"Finde einen Weg hinunter ins Verlies.", kObjective1},
    {"Hol den Skelettschlüssel.", kObjective2},
    {"Besuche die Stadt.", kObjective3},
    {"Komm in das Versteck hinein.", kObjective4},
    {"Finde den Mondschlüssel.", kObjective5},
    {"Finde den Sonnenschlüssel.", kObjective6},
    {"Öffne die Tür der Schatzkammer.", kObjective7},
    {"Finde einen Weg, mit dem Riesenkraken fertigzuwerden.", kObjective8},
    {"Hol dir den heiligen Gral von Poppy.", kObjective9},
}};
// Stops the build when the table loses its shape. Deleting one row of kObjective8 leaves 13 steps
// against the expected 14; leaving out a whole objective leaves a last entry with an empty title.
// An eleventh objective already fails as one initializer too many. Order and wording are not
// covered, so a moved row or a title beside the wrong array has to be caught by reading.
static_assert(hasHintShape(HintText1));

}  // namespace game
