// The hint table in Polish: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// The last act stands first here too, so the shot at the lock is row 0 and the bag of food is row
// 4. Names and objects take Polish case endings: the crossbow appears as "kuszy" and "kuszę", and
// Franco as "Franca" here but "Francowi" in the title. Renaming something by search and replace
// would miss forms, so each sentence has to be read and inflected again.
constexpr HintStep kObjective0[] = {
    {"Celny strzał mógłby rozbić zamek trumny.",
     "Użyj naładowanej kuszy na trumnie, żeby odstrzelić zamek i uwolnić Franca."},
    {"Kultyści zostawili swoją kuszę. Brakuje jej tylko czegoś do wystrzelenia.",
     "Podnieś kuszę i połącz ją w ekwipunku z drewnianym kołkiem."},
    {"W akwarium tkwi drewniany kołek, ale Zara przeszkadza.",
     "Użyj kuli dla rybki na akwarium, żeby złapać Zarę, gdy wpatruje się w mięso, a potem weź drewniany "
     "kołek."},
    {"Zara jest głodna. Daj jej coś do oglądania, zanim spróbujesz ją złapać.",
     "Połóż kawałek mięsa na talerzu i podnieś pustą kulę dla rybki."},
    {"Ktoś jest zamknięty w trumnie Vimble'a. Poszukaj w pokoju czegoś przydatnego.",
     "Przeszukaj torbę z jedzeniem na wynos i wyjmij kawałek mięsa."},
};
// The maid guards the crown against the bat, so she has to be lured away with dust before row 4
// can work, and the dust itself exists only after the butler in row 5 is sent back to work. The
// bowls go by the knight's place, left, middle, right, for crown, boar's head and little tree;
// mixing up the places would break the puzzle's answer.
constexpr HintStep kObjective1[] = {
    {"Gadający posąg w korytarzu przepuszcza tylko pana zamku. Gdy się otworzy, zejdź na dół.",
     "Pokaż naprawiony kostur posągowi w korytarzu, a potem zejdź otwartym przejściem za nim do lochu."},
    {"Kostur czarodzieja jest złamany i stracił blask.",
     "Podnieś złamany kostur i połącz go ze świecącą Zarą w kuli."},
    {"Zara znów jest głodna, a świetliki na balkonie tak ładnie świecą.",
     "Postaw Zarę w kuli przy świetlikach na balkonie, pozwól jej je zjeść i zabierz świecącą Zarę."},
    {"Trzej rycerze na balkonie trzymają puste misy. Obraz w gabinecie pokazuje, co gdzie pasuje.",
     "Włóż koronę do misy lewego rycerza, łeb dzika do środkowej, a miniaturowe drzewko do prawej."},
    {"Pokojówka zombie przegania nietoperza od korony na żyrandolu. Daj jej coś do sprzątania.",
     "Użyj miecha pełnego kurzu na zbroi w korytarzu. Gdy pokojówka odejdzie, zabierz koronę jako "
     "nietoperz."},
    {"Zamek jest o wiele za czysty na plany Vimble'a. Leniwy zombie na balkonie mógłby to zmienić.",
     "Weź miech w gabinecie, każ kamerdynerowi na balkonie wracać do pracy i użyj miecha na chmurze kurzu."},
};
// The Polish name of this key is "klucz z czaszką", and the same words return in kObjective7 and
// in the title. Here they are split between two literals, where the first ends in a space to keep
// the words apart.
constexpr HintStep kObjective2[] = {
    {"Kotka w gabinecie nosi klucz. Melodia z organów mogłaby ją przestraszyć.",
     "Użyj dziurawej rolki do pianoli na organach w gabinecie. Gdy kotka zeskoczy, podnieś ją i weź "
     "klucz z czaszką."},
    {"Organom w gabinecie brakuje rolki. W lochu jest coś pełnego dziur.",
     "Otwórz żelazną dziewicę w lochu i wyjmij z niej dziurawą rolkę do pianoli."},
};
// The cane is fetched from the bedroom, set in the hole and pulled as a lever, in that order
// within one solution. Row 0 then assumes the gate already stands open, and Vimble passes through
// as a bat.
constexpr HintStep kObjective3[] = {
    {"Krata tajnego przejścia jest otwarta. Za nią leży miasto.",
     "Dotknij otwartej kraty w lochu; Vimble leci jako nietoperz tajnym przejściem do miasta."},
    {"Dziurze w ścianie lochu brakuje dźwigni. Kość nie wytrzyma.",
     "Weź laskę z sypialni, włóż ją do dziury w lochu i pociągnij nową dźwignię."},
};
// Rows 6 to 4 solve the password and rows 3 to 0 the robe, and both end at the same door. The
// knife lies in the street with the pub, but the sausage seller who sharpens it is in the street
// of shops, which is why row 3 names both places. The sail can be cut only with the sharpened
// knife, so row 2 cannot move below row 3.
constexpr HintStep kObjective4[] = {
    {"Odźwierna wpuszcza tylko członków w szatach.",
     "Użyj szaty na drzwiach kryjówki przy ulicy z pubem; Vimble ją zakłada i zostaje wpuszczony."},
    {"Krawcowa przy ulicy sklepów uszyłaby szatę, gdyby miała materiał.",
     "Daj płótno żaglowe krawcowej przy ulicy sklepów; uszyje z niego szatę."},
    {"Ostrym nożem dałoby się odciąć coś dużego w porcie.",
     "Użyj ostrego noża na żaglu w porcie i weź płótno żaglowe."},
    {"Członkowie noszą szaty. Potrzeba materiału, a stary nóż jest za tępy.",
     "Weź stary nóż z ulicy z pubem i daj go sprzedawcy kiełbasek przy ulicy sklepów do naostrzenia."},
    {"Vimble zna już całe hasło. Spróbuj jeszcze raz przy drzwiach kryjówki.",
     "Zapukaj do drzwi kryjówki przy ulicy z pubem i dokończ hasło zdaniem kultysty."},
    {"Z szyldem na wieszaku drzwi magazynu wyglądają jak drzwi kryjówki. Ktoś może przyjść zapukać.",
     "Dotknij drzwi magazynu przy ulicy sklepów i posłuchaj kultysty, który przychodzi podać hasło."},
    {"Na drzwiach kryjówki jest ósemka. Druga ósemka mogłaby zmylić kultystę.",
     "Weź szyld z numerem 8 z ulicy z pubem i powieś go na wieszaku przy ulicy sklepów."},
};
// Pretending to correct the plan comes first because it draws the leader's attention away; sliding
// the bars comes after. The hint names both the key and the obstacle, and the solution answers
// them in the order the player must act.
constexpr HintStep kObjective5[] = {
    {"Szkatułka w kryjówce skrywa klucz, ale przywódczyni pilnie obserwuje Vimble'a.",
     "Udawaj, że poprawiasz plan, by odwrócić uwagę przywódczyni, a potem otwórz szkatułkę, przesuwając "
     "listwy w kilku ruchach."},
};
// Three objects change hands before the key does. The coupon leads to a sausage, the sausage
// finally pinned down with tar becomes the postmaster's meal, and the letter he and Sadie no
// longer guard goes to Lucy. Her team is followed to the museum, and George, stuck in the urn, can
// then be offered help with the key. kObjective8 begins with him still in that urn.
constexpr HintStep kObjective6[] = {
    {"Po napadzie George nie jest w stanie pilnować klucza.",
     "W muzeum zaproponuj, że przypilnujesz klucza słonecznego, gdy George tkwi w urnie, i weź go."},
    {"Lucy, szefowa kurierów przy ulicy z pubem, powinna przeczytać, co George napisał o jej firmie.",
     "Daj Lucy list ze skargą przy ulicy z pubem i idź za jej ekipą do muzeum."},
    {"Sadie jest zajęta, więc nikt już nie pilnuje poczty.",
     "Weź list ze skargą George'a z poczty w porcie."},
    {"Suczka Sadie warczy na każdego, kto zbliży się do poczty. Psy uwielbiają kości.",
     "Daj Sadie w porcie kość z lochu. Złamana kość też się nada."},
    {"Poczmistrz w porcie pilnuje poczty. Wygląda na to, że lubi ostre jedzenie.",
     "Połącz hot doga z ostrym sosem z ulicy z pubem i daj go poczmistrzowi."},
    {"Kruk lubi siadać na szyldach sklepów. Zrób jeden z nich lepkim.",
     "Posmaruj smołą szyld krawcowej i poproś o kolejną kiełbaskę. Kruk się przykleja i zostawia hot doga."},
    {"Kruk kradnie każdą kiełbaskę. Coś lepkiego mogłoby go powstrzymać.",
     "Weź chochlę z ulicy z pubem i użyj jej na beczce ze smołą w porcie."},
    {"George pilnuje klucza słonecznego w muzeum. Darmowa kiełbaska to dobry początek.",
     "Weź kupon w muzeum i daj go sprzedawcy kiełbasek przy ulicy sklepów."},
};
// The two rows differ in what order means. The three keys may be used in any sequence, while the
// buttons need exactly fifth, third, fourth, second, first, counted from the left. The vault is
// entered from the corridor afterwards, as the last act.
constexpr HintStep kObjective7[] = {
    {"Pięć przycisków kamiennych drzwi działa tylko we właściwej kolejności. Potem czeka skarbiec.",
     "Naciśnij przyciski licząc od lewej: piąty, trzeci, czwarty, drugi, pierwszy. Potem wejdź do skarbca z "
     "korytarza."},
    {"Krata bezpieczeństwa przed skarbcem ma trzy dziurki od klucza, a Vimble ma trzy prastare klucze.",
     "Użyj klucza z czaszką, klucza księżycowego i klucza słonecznego na kracie bezpieczeństwa, w dowolnej "
     "kolejności."},
};
// From the bottom, the mace frees the ankh, the ankh opens the hatch, and the switches give access
// to the necklace that pays Victoria. For Andrew, the wig must end up both black and elegant: row
// 8 takes it plain or already black, and row 7 supplies the ink. The rat has to be caught in the
// bedroom before it can be let loose in the theatre, where the fight leaves the perfume that
// scents the letter.
constexpr HintStep kObjective8[] = {
    {"Andrew poszedł w zaloty, więc Vimble może wziąć świętą relikwię z kryjówki. Poppy uwielbia się bawić.",
     "Weź gryzak w kryjówce i użyj go na Poppym w skarbcu."},
    {"List miłosny lepiej czaruje, gdy ładnie pachnie.",
     "Połącz list miłosny z perfumami i daj perfumowany list Andrew w kryjówce."},
    {"Panna Barbette nie znosi szczurów. Wypuść jednego w teatrze.",
     "Użyj szczura zombie na serze w teatrze i podnieś perfumy po bójce."},
    {"Szczur zombie siedzi przy serze w sypialni. Coś z prętami mogłoby go zatrzymać.",
     "Użyj klatki dla ptaków na szczurze zombie w sypialni."},
    {"Perfumy Barbette by się przydały, a szczur by ją przestraszył. Reanimator Draculi ma jednego.",
     "Weź korbę w teatrze i użyj jej na reanimatorze w sypialni Draculi."},
    {"Andrew potrzebuje też słów miłości. Może coś leży na dnie w porcie.",
     "Połącz wędkę z kryjówki z haczykiem z teatru i łów w wodzie w porcie."},
    {"Andrew przy lustrze w kryjówce wyglądałby świetnie w eleganckiej czarnej peruce.",
     "Daj elegancką czarną perukę Andrew przy lustrze w kryjówce."},
    {"Andrew lubi ciemne barwy. Ośmiornica w gabinecie zna się na atramencie.",
     "Zapukaj w akwarium w gabinecie, żeby ośmiornica zabarwiła wodę, i zanurz perukę w czarnym akwarium."},
    {"Peruka jest dla Andrew zbyt zwyczajna. Victoria w teatrze przycina peruki.",
     "Daj perukę albo czarną perukę Victorii w teatrze; przytnie ją na elegancką."},
    {"Andrew, strażnik w kryjówce, chce zaimponować pannie Barbette. Peruka Draculi by pomogła.",
     "Weź perukę z sypialni Draculi w zamku."},
    {"Victoria w teatrze chce klejnotów panny Barbette. Naszyjnik wystarczy.",
     "Wyjmij naszyjnik z sarkofagu i daj go Victorii w teatrze."},
    {"Za klapką czeka dziewięć przełączników. Tylko właściwe cztery otwierają sarkofag.",
     "Włącz przełączniki 1, 3, 5 i 7, licząc rzędami od lewego górnego rogu."},
    {"Ankh z urny pasuje do czegoś bardzo starego w muzeum.",
     "Podnieś ankh i użyj go na klapce sarkofagu w muzeum."},
    {"Poppy pilnuje Graala. W muzeum George wciąż tkwi w urnie. Coś ciężkiego mogłoby pomóc.",
     "Weź maczugę z kolcami w kryjówce i użyj jej na urnie w muzeum."},
};
// Where Vimble lands and in which form must both match Poppy's current weapon. With the sword the
// bat goes to the praying gargoyle, with the axe Vimble lands as himself on the one with the
// shield, and with the toy the bat goes to the one with the spear. The trail in row 3 comes first
// and applies in each of the mysterious rooms.
constexpr HintStep kObjective9[] = {
    {"Poppy'emu został przed Graalem już tylko gryzak.",
     "Gdy Poppy trzyma gryzak, leć nietoperzem do gargulca z włócznią i wyląduj tam jako nietoperz."},
    {"Teraz topór. Tym razem Vimble musi usiąść na gargulcu we własnej postaci.",
     "Gdy Poppy trzyma topór, wyląduj na gargulcu z tarczą jako Vimble, nie jako nietoperz."},
    {"Poppy uderza we wszystko, co siedzi na gargulcu. Niech straci miecz w kamieniu.",
     "Gdy Poppy trzyma miecz, leć nietoperzem do modlącego się gargulca i wyląduj tam jako nietoperz."},
    {"Poppy uciekł z Graalem. Idź śladem mazi, aż Vimble stanie z nim twarzą w twarz.",
     "W każdej tajemniczej komnacie wybierz przejście oznaczone mazią Poppy'ego i idź dalej wyjściem po "
     "prawej."},
};

}  // namespace

// The titles are in Polish, but the pairing is by position, and the arrays carry the same names as
// in the other languages. To add an objective, place its array above, add its entry at the
// matching position and do the same in each language, or the same index would mean different
// objectives.
constexpr HintTable HintText6{{
    {"Pomóż Francowi wydostać się z trumny.", kObjective0},
    {"Znajdź drogę w dół do lochu.", kObjective1},
    {"Zdobądź klucz z czaszką.", kObjective2},
    {"Odwiedź miasto.", kObjective3},
    {"Dostań się do kryjówki.", kObjective4},
    {"Znajdź klucz księżycowy.", kObjective5},
    {"Znajdź klucz słoneczny.", kObjective6},
    {"Otwórz drzwi skarbca.", kObjective7},
    {"Znajdź sposób na olbrzymią ośmiornicę.", kObjective8},
    {"Odbierz Poppy'emu święty Graal.", kObjective9},
}};
// A false result is reported at this line and not at the row that caused it, so after an edit the
// search starts with the array last touched. The text itself is not covered: a hint paired with
// the wrong solution would have to be caught by reading.
static_assert(hasHintShape(HintText6));

}  // namespace game
