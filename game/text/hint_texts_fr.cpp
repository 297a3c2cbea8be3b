// The hint table in French: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// Row 0 is the last act and the bottom row the first, so the player goes from the meat in the bag
// to the shot at the lock. The apostrophes are the curved ’ rather than the straight one; in UTF-8
// it takes three bytes. "l’ânkh" further down shows the effect: six characters, but nine bytes,
// since â takes two. Limits on text length must therefore say whether they count bytes or
// characters.
constexpr HintStep kObjective0[] = {
    {"Un tir bien visé pourrait briser la serrure du cercueil.",
     "Utilise l’arbalète chargée sur le cercueil pour faire sauter la serrure et libérer Franco."},
    {"Les cultistes ont laissé leur arbalète. Il ne lui manque qu’un projectile.",
     "Ramasse l’arbalète et combine-la avec le pieu en bois dans l’inventaire."},
    {"Un pieu en bois est planté dans l’aquarium, mais Zara gêne.",
     "Utilise le bocal sur l’aquarium pour attraper Zara pendant qu’elle fixe la viande, puis prends le pieu "
     "en bois."},
    {"Zara a faim. Donne-lui quelque chose à fixer avant d’essayer de l’attraper.",
     "Utilise le morceau de viande sur l’assiette et ramasse le bocal vide."},
    {"Quelqu’un est enfermé dans le cercueil de Vimble. Cherche dans la pièce quelque chose d’utile.",
     "Fouille le sac à emporter pour en sortir le morceau de viande."},
};
// Each solution leaves behind what the row above it needs. The bellows comes back full of dust
// from row 5, dirties the armour in row 4 and so clears the way to the crown, which fills the left
// bowl in row 3. The fireflies make Zara glow in row 2, row 1 joins her to the staff, and row 0
// shows the mended staff to the statue. The player is addressed as "tu", as in the rest of the
// table.
constexpr HintStep kObjective1[] = {
    {"La statue parlante du couloir ne laisse passer que le maître du château. Une fois ouverte, descends.",
     "Montre le bâton réparé à la statue du couloir, puis prends le passage ouvert derrière elle jusqu’au "
     "cachot."},
    {"Le bâton du magicien est brisé et a perdu son éclat.",
     "Ramasse le bâton brisé et combine-le avec Zara lumineuse dans son bocal."},
    {"Zara a de nouveau faim, et les lucioles du balcon brillent si joliment.",
     "Pose Zara dans son bocal près des lucioles du balcon, laisse-la les manger et reprends Zara "
     "lumineuse."},
    {"Les trois chevaliers du balcon tendent des bols vides. Un tableau du bureau montre ce qui va où.",
     "Mets la couronne dans le bol du chevalier de gauche, la tête de sanglier dans celui du milieu et "
     "l’arbre miniature dans celui de droite."},
    {"La servante zombie chasse la chauve-souris loin de la couronne du lustre. Donne-lui de quoi nettoyer.",
     "Utilise le soufflet plein de poussière sur l’armure du couloir. Quand la servante s’en va, prends la "
     "couronne en chauve-souris."},
    {"Le château est bien trop propre pour les plans de Vimble. Un zombie paresseux au balcon pourrait "
     "changer ça.",
     "Prends le soufflet dans le bureau, renvoie le majordome du balcon au travail, puis utilise le soufflet "
     "sur le nuage de poussière."},
};
// The name of the key is broken over two literals in row 0, "clé " and "squelette.", and joined by
// the compiler. A search of the source for "clé squelette" finds the title and the gate in
// kObjective7 but not this row, so a change of name needs a check by hand here.
constexpr HintStep kObjective2[] = {
    {"Le chat du bureau porte une clé. Un air d’orgue pourrait le faire descendre.",
     "Utilise le rouleau de piano percé sur l’orgue du bureau. Quand le chat saute, ramasse-le et prends la "
     "clé "
     "squelette."},
    {"Il manque un rouleau à l’orgue du bureau. Au cachot, quelque chose est plein de trous.",
     "Ouvre la vierge de fer du cachot et sors-en le rouleau de piano percé."},
};
// Row 1 turns the hole in the wall into a working lever, and row 0 begins once the gate is open.
// The hint says only that a bone will not hold; the cane is named in the solution alone, which
// keeps the answer out of the first text the pair offers.
constexpr HintStep kObjective3[] = {
    {"La grille du passage secret est ouverte. La ville est au-delà.",
     "Touche la grille ouverte du cachot ; Vimble traverse le passage secret en chauve-souris jusqu’à la "
     "ville."},
    {"Il manque un levier dans le trou du mur du cachot. Un os ne tiendra pas.",
     "Prends la canne dans la chambre, mets-la dans le trou du cachot et tire le nouveau levier."},
};
// Two errands share this list. The sign on the hanger makes the warehouse door pass for the
// hideout, a cultist gives away the phrase there, and the phrase is used on the real door in row
// 4. Only then does the robe matter, and rows 3 to 0 follow the knife, the sail, the cloth and the
// robe in turn. The two doors stand in different streets, so the street names carry the meaning.
constexpr HintStep kObjective4[] = {
    {"La portière ne laisse entrer que les membres en robe.",
     "Utilise la robe sur la porte du repaire dans la rue du pub ; Vimble l’enfile et on le laisse entrer."},
    {"La couturière de la rue des boutiques pourrait coudre une robe si elle avait du tissu.",
     "Donne la toile à voile à la couturière de la rue des boutiques ; elle en fait une robe."},
    {"Le couteau aiguisé pourrait détacher quelque chose de grand au port.",
     "Utilise le couteau aiguisé sur la voile au port et prends la toile à voile."},
    {"Les membres portent une robe. Il faut du tissu, et le vieux couteau est trop émoussé.",
     "Prends le vieux couteau dans la rue du pub et fais-le aiguiser par le vendeur de saucisses."},
    {"Vimble connaît maintenant tout le mot de passe. Retente ta chance à la porte du repaire.",
     "Frappe à la porte du repaire dans la rue du pub et termine le mot de passe avec la phrase du "
     "cultiste."},
    {"Avec le panneau sur le cintre, la porte de l’entrepôt ressemble à celle du repaire. Quelqu’un "
     "pourrait y frapper.",
     "Touche la porte de l’entrepôt dans la rue des boutiques et écoute le cultiste qui vient dire le mot de "
     "passe."},
    {"La porte du repaire porte un 8. Un autre 8 pourrait tromper un cultiste.",
     "Prends le panneau numéro 8 dans la rue du pub et accroche-le au cintre de la rue des boutiques."},
};
// The order inside the solution counts: the plan has to distract the boss before the box is
// touched, because the hint says she is watching closely. The comma between the literals splits
// hint from solution; without it the compiler would join both into one string and leave the second
// field with no text of its own.
constexpr HintStep kObjective5[] = {
    {"Le coffret du repaire contient une clé, mais la cheffe surveille Vimble de près.",
     "Fais semblant de corriger le plan pour distraire la cheffe, puis ouvre le coffret en faisant glisser "
     "ses barres en peu de coups."},
};
// Rows 7 to 5 are about getting a sausage past the raven. The first one is lost, so the tar goes
// on the seamstress's sign before a second one is asked for, and the stuck bird drops the hot dog.
// Rows 4 and 3 remove the two guards of the mail, the postmaster and Sadie, and only then can row
// 2 take the letter. Rows 1 and 0 use it to reach the key.
constexpr HintStep kObjective6[] = {
    {"Après le raid, George n’est plus en état de garder la clé.",
     "Au musée, propose de veiller sur la clé de soleil pendant que George est coincé dans l’urne, puis "
     "prends-la."},
    {"Lucy, la patronne des coursiers dans la rue du pub, devrait lire ce que George a écrit sur sa société.",
     "Donne la lettre de réclamation à Lucy dans la rue du pub et suis son équipe jusqu’au musée."},
    {"Sadie est occupée, plus personne ne garde le courrier.",
     "Prends la lettre de réclamation de George dans le courrier du port."},
    {"La chienne Sadie grogne sur quiconque approche du courrier. Les chiens adorent les os.",
     "Donne l’os du cachot à Sadie au port. L’os cassé fait tout aussi bien l’affaire."},
    {"Le postier du port garde le courrier. Il a l’air d’aimer les plats épicés.",
     "Combine le hot-dog avec la sauce piquante de la rue du pub et donne-le au postier."},
    {"Le corbeau aime se poser sur les enseignes. Rends l’une d’elles collante.",
     "Mets le goudron sur l’enseigne de la couturière, puis demande une autre saucisse. Le corbeau reste "
     "collé et lâche le hot-dog."},
    {"Le corbeau vole chaque saucisse. Quelque chose de collant pourrait l’arrêter.",
     "Prends la louche dans la rue du pub et utilise-la sur le tonneau de goudron du port."},
    {"George garde la clé de soleil au musée. Une saucisse gratuite, c’est un bon début.",
     "Prends le coupon au musée et donne-le au vendeur de saucisses de la rue des boutiques."},
};
// The keys in row 1 are the prizes of kObjective2, kObjective5 and kObjective6, so the gate can be
// opened only after all three objectives. The buttons in row 0 are given as places counted from
// the left, fifth, third, fourth, second, first: every button is pressed once, and the leftmost
// comes last.
constexpr HintStep kObjective7[] = {
    {"Les cinq boutons de la porte de pierre ne marchent que dans le bon ordre. Ensuite, la chambre forte "
     "t’attend.",
     "Appuie sur les boutons depuis la gauche : cinquième, troisième, quatrième, deuxième, premier. "
     "Puis entre dans la chambre forte par le couloir."},
    {"La grille de sécurité devant la chambre forte a trois serrures, et Vimble a trois clés anciennes.",
     "Utilise la clé squelette, la clé de lune et la clé de soleil sur la grille de sécurité, dans "
     "n’importe quel ordre."},
};
// Fourteen rows make this the longest list, and its strands cross. Victoria appears twice: the
// necklace in row 10 wins her help, and row 8 uses it on the wig. The theatre also supplies the
// crank for the reanimator and the hook for the fishing rod. In row 11 the switches to turn on are
// 1, 3, 5 and 7 out of nine, counted row by row from the top left; the other five stay off.
constexpr HintStep kObjective8[] = {
    {"Andrew est parti faire sa cour, Vimble peut donc prendre la relique sacrée du repaire. Poppy adore "
     "jouer.",
     "Prends le jouet à mâcher dans le repaire et utilise-le sur Poppy dans la chambre forte."},
    {"Une lettre d’amour charme mieux quand elle sent bon.",
     "Combine la lettre d’amour avec le parfum et donne la lettre parfumée à Andrew dans le repaire."},
    {"Miss Barbette ne supporte pas les rats. Lâches-en un au théâtre.",
     "Utilise le rat zombie sur le fromage du théâtre et ramasse le parfum après la bagarre."},
    {"Le rat zombie est assis près du fromage dans la chambre. Quelque chose avec des barreaux pourrait le "
     "retenir.",
     "Utilise la cage à oiseau sur le rat zombie dans la chambre."},
    {"Le parfum de Barbette serait utile, et un rat lui ferait peur. Le réanimateur de Dracula en contient "
     "un.",
     "Prends la manivelle au théâtre et utilise-la sur le réanimateur dans la chambre de Dracula."},
    {"Andrew a aussi besoin de mots d’amour. Quelque chose repose peut-être au fond du port.",
     "Combine la canne à pêche du repaire avec le crochet du théâtre et pêche dans l’eau du port."},
    {"Andrew, devant le miroir du repaire, serait superbe avec une perruque noire chic.",
     "Donne la perruque noire chic à Andrew devant le miroir du repaire."},
    {"Andrew aime le sombre. La pieuvre du bureau s’y connaît en encre.",
     "Frappe sur l’aquarium du bureau pour que la pieuvre teinte l’eau, puis trempe la perruque dans "
     "l’aquarium noir."},
    {"La perruque est trop simple pour Andrew. Victoria, au théâtre, coiffe les perruques.",
     "Donne la perruque ou la perruque noire à Victoria au théâtre ; elle en fait une perruque chic."},
    {"Andrew, le garde du repaire, veut impressionner Miss Barbette. La perruque de Dracula l’aiderait.",
     "Prends la perruque dans la chambre de Dracula au château."},
    {"Victoria, au théâtre, veut les bijoux de Miss Barbette. Le collier fera l’affaire.",
     "Sors le collier du sarcophage et donne-le à Victoria au théâtre."},
    {"Derrière la trappe attendent neuf interrupteurs. Seuls les quatre bons ouvrent le sarcophage.",
     "Allume les interrupteurs 1, 3, 5 et 7, comptés rangée par rangée depuis le haut à gauche."},
    {"L’ânkh de l’urne va avec quelque chose de très ancien au musée.",
     "Ramasse l’ânkh et utilise-le sur la trappe du sarcophage au musée."},
    {"Poppy garde le Graal. Au musée, George est toujours coincé dans l’urne. Un objet lourd pourrait aider.",
     "Prends la masse à pointes dans le repaire et utilise-la sur l’urne du musée."},
};
// Row 3 leads to Poppy, and the rest is one fight in three rounds, told from the bottom up: sword,
// axe, toy. Each solution opens with what Poppy is holding, because the right gargoyle depends on
// it. Bat form is right for the praying gargoyle and the one with the spear, while the one with
// the shield needs Vimble's own form.
constexpr HintStep kObjective9[] = {
    {"Il ne reste à Poppy que le jouet à mâcher avant le Graal.",
     "Quand Poppy tient le jouet, vole en chauve-souris jusqu’à la gargouille à la lance et pose-toi là en "
     "chauve-souris."},
    {"Maintenant la hache. Cette fois, Vimble doit se poser sur une gargouille sous sa vraie forme.",
     "Quand Poppy tient la hache, pose-toi en Vimble sur la gargouille au bouclier, pas en chauve-souris."},
    {"Poppy frappe tout ce qui se pose sur une gargouille. Fais-lui perdre l’épée dans la pierre.",
     "Quand Poppy tient l’épée, vole en chauve-souris jusqu’à la gargouille en prière et pose-toi là en "
     "chauve-souris."},
    {"Poppy s’est enfui avec le Graal. Suis la traînée de bave jusqu’à ce que Vimble lui fasse face.",
     "Dans chaque salle mystérieuse, prends le passage marqué de la bave de Poppy, puis continue par la "
     "sortie de droite."},
};

}  // namespace

// Every array has to be defined above this point, since a name must be declared before it is used.
// constexpr makes the table const, and a const at namespace scope is private to its own source
// file unless an earlier declaration says extern. Other files therefore depend on such a
// declaration to reach it by name. The kObjective arrays sit in the unnamed namespace, so the
// other languages can reuse the same names without a clash.
constexpr HintTable HintText4{{
    {"Aide Franco à sortir du cercueil.", kObjective0},
    {"Trouve un chemin vers le cachot.", kObjective1},
    {"Récupère la clé squelette.", kObjective2},
    {"Visite la ville.", kObjective3},
    {"Entre dans le repaire.", kObjective4},
    {"Trouve la clé de lune.", kObjective5},
    {"Trouve la clé de soleil.", kObjective6},
    {"Ouvre la porte de la chambre forte.", kObjective7},
    {"Trouve un moyen de venir à bout de la pieuvre géante.", kObjective8},
    {"Reprends le saint Graal à Poppy.", kObjective9},
}};
// The check needs the finished table, so it has to follow the definition. It costs nothing at run
// time. A translator who adds or drops a row should make the same change in the other languages:
// the Spanish, French and Polish lists all have 5, 6, 2, 2, 7, 1, 8, 2, 14 and 4 steps, 51 in
// total.
static_assert(hasHintShape(HintText4));

}  // namespace game
