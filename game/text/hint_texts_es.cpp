// The hint table in Spanish: the ten objectives in story order, each step as a hint and its solution,
// step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// The rows run backwards from the goal: row 0 is the act that completes the objective, and each
// later row prepares the one above it. Read from the bottom, the meat comes out of the bag, lies
// on the plate to hold Zara's gaze, the empty fishbowl traps her, the stake comes free and arms
// the crossbow, and the crossbow breaks the lock. A new step goes where its action falls in that
// chain, not simply at the end, and it shifts the index of the rows below it.
constexpr HintStep kObjective0[] = {
    {"Un disparo bien apuntado podría romper la cerradura del ataúd.",
     "Usa la ballesta cargada con el ataúd para reventar la cerradura y liberar a Franco."},
    {"Los sectarios dejaron su ballesta. Solo le falta algo que disparar.",
     "Recoge la ballesta y combínala en el inventario con la estaca de madera."},
    {"Hay una estaca de madera clavada en el acuario, pero Zara estorba.",
     "Usa la pecera con el acuario para atrapar a Zara mientras mira la carne y luego coge la estaca de "
     "madera."},
    {"Zara tiene hambre. Dale algo que mirar antes de intentar atraparla.",
     "Usa el trozo de carne con el plato y recoge la pecera vacía."},
    {"Alguien está encerrado en el ataúd de Vimble. Busca por la habitación algo útil.",
     "Registra la bolsa de comida para llevar y saca el trozo de carne."},
};
// Played from the bottom up, dust fills the bellows, the bellows dirties the armour so that the
// maid leaves, and the crown can then be taken in bat form. The bowls are named from left to
// right: crown, boar's head, tree. A glowing Zara then turns the broken staff into the mended one,
// which is what the statue must be shown in row 0.
constexpr HintStep kObjective1[] = {
    {"La estatua parlante del pasillo solo deja pasar al señor del castillo. Cuando se abra, baja.",
     "Enseña el báculo reparado a la estatua del pasillo y baja a la mazmorra por el pasadizo abierto tras "
     "ella."},
    {"El báculo del mago está roto y ha perdido su brillo.",
     "Recoge el báculo roto y combínalo con Zara brillante en su pecera."},
    {"Zara vuelve a tener hambre, y las luciérnagas del balcón brillan tanto.",
     "Deja a Zara en su pecera junto a las luciérnagas del balcón, deja que se las coma y recoge a Zara "
     "brillante."},
    {"Los tres caballeros del balcón sostienen cuencos vacíos. Un cuadro del estudio muestra qué va en cada "
     "uno.",
     "Pon la corona en el cuenco del caballero de la izquierda, la cabeza de jabalí en el del centro y el "
     "árbol en el de la derecha."},
    {"La criada zombi espanta al murciélago de la corona de la lámpara. Dale algo que limpiar.",
     "Usa el fuelle lleno de polvo con la armadura del pasillo. Cuando la criada se vaya, coge la corona "
     "como murciélago."},
    {"El castillo está demasiado limpio para los planes de Vimble. Un zombi vago en el balcón podría "
     "cambiarlo.",
     "Coge el fuelle del estudio, manda a trabajar al mayordomo del balcón y usa el fuelle con la nube de "
     "polvo."},
};
// The roll from the iron maiden has to be in hand before the organ can scare the cat down, so it
// is the lower row. The key won here is used again at the gate in kObjective7, so "llave
// esqueleto" must read the same there, here and in the objective's title.
constexpr HintStep kObjective2[] = {
    {"La gata del estudio lleva una llave. Una melodía del órgano podría asustarla.",
     "Usa el rollo de piano perforado con el órgano del estudio. Cuando la gata baje, cógela y quítale la "
     "llave esqueleto."},
    {"Al órgano del estudio le falta un rollo. En la mazmorra hay algo lleno de agujeros.",
     "Abre la doncella de hierro de la mazmorra y saca el rollo de piano perforado."},
};
// The hint in row 1 rules out the bone as a lever, and the solution names the cane instead. That
// bone is not wasted: kObjective6 gives it to Sadie, so the two texts must keep agreeing on where
// it comes from.
constexpr HintStep kObjective3[] = {
    {"La reja del pasadizo secreto está abierta. Al otro lado está la ciudad.",
     "Toca la reja abierta de la mazmorra; Vimble vuela como murciélago por el pasadizo secreto hasta la "
     "ciudad."},
    {"Al agujero del muro de la mazmorra le falta una palanca. Un hueso no aguantará.",
     "Coge el bastón del dormitorio, mételo en el agujero de la mazmorra y tira de la nueva "
     "palanca."},
};
// The hideout door is needed twice. Rows 6 to 4 earn the password: hang the sign with the 8,
// listen at the warehouse door, then knock. Rows 3 to 0 make the robe: sharpen the knife, cut the
// sail, have the canvas sewn, then use the robe on the door. Swapping the two groups would send
// the player for cloth before the robe rule has come up.
constexpr HintStep kObjective4[] = {
    {"La portera solo deja pasar a los miembros con túnica.",
     "Usa la túnica con la puerta del escondite en la calle de la taberna; Vimble se la pone y lo dejan "
     "entrar."},
    {"La costurera de la calle de las tiendas podría hacer una túnica si tuviera tela.",
     "Dale la lona a la costurera de la calle de las tiendas; con ella te hace una túnica."},
    {"El cuchillo afilado podría cortar algo grande en el puerto.",
     "Usa el cuchillo afilado con la vela del puerto y coge la lona."},
    {"Los miembros llevan túnica. Hace falta tela, y el cuchillo viejo está demasiado desafilado.",
     "Coge el cuchillo viejo de la calle de la taberna y dáselo al vendedor de salchichas para que lo "
     "afile."},
    {"Vimble ya conoce toda la contraseña. Vuelve a probar en la puerta del escondite.",
     "Llama a la puerta del escondite en la calle de la taberna y termina la contraseña con la frase del "
     "sectario."},
    {"Con el letrero en la percha, la puerta del almacén parece la del escondite. Quizá alguien venga a "
     "llamar.",
     "Toca la puerta del almacén en la calle de las tiendas y escucha al sectario que viene a decir la "
     "contraseña."},
    {"La puerta del escondite lleva un 8. Otro 8 podría engañar a algún sectario.",
     "Coge el letrero con el número 8 de la calle de la taberna y cuélgalo en la percha de la calle de las "
     "tiendas."},
};
// A single step still gets its own array, so that its table entry is written like the others.
// Neighbouring literals are joined with nothing between them, which is why each piece ends in a
// space: "en ", "pocos " and "movimientos." become "en pocos movimientos." Drop one of those
// spaces and two words run together on screen.
constexpr HintStep kObjective5[] = {
    {"La caja fuerte del escondite guarda una llave, pero la jefa vigila a Vimble de cerca.",
     "Finge corregir el plano para distraer a la jefa y luego abre la caja fuerte moviendo sus barras en "
     "pocos "
     "movimientos."},
};
// The errands form one chain, read from the bottom: the coupon buys a sausage, the raven steals
// it, tar from the harbour traps the raven, and the hot dog it drops is spiced for the postmaster.
// The bone then occupies Sadie, which frees the letter, and the letter sends Lucy's team to the
// museum. Row 3 accepts the bone whole or broken, so its solution holds in both cases.
constexpr HintStep kObjective6[] = {
    {"Después del asalto, George no está en condiciones de vigilar la llave.",
     "En el museo, ofrécete a cuidar la llave del sol mientras George está atascado en la urna, y cógela."},
    {"Lucy, la jefa de los mensajeros en la calle de la taberna, debería leer lo que George escribió de su "
     "empresa.",
     "Dale la carta de queja a Lucy en la calle de la taberna y sigue a su equipo hasta el museo."},
    {"Con Sadie ocupada, ya nadie vigila el correo.",
     "Coge la carta de queja de George del correo del puerto."},
    {"La perra Sadie gruñe a quien se acerque al correo. A los perros les encantan los huesos.",
     "Dale a Sadie el hueso de la mazmorra en el puerto. El hueso roto también sirve."},
    {"El jefe de correos del puerto vigila el correo. Parece que le gusta la comida picante.",
     "Combina el perrito caliente con la salsa picante de la calle de la taberna y dáselo al jefe de "
     "correos."},
    {"Al cuervo le gusta posarse en los letreros de las tiendas. Haz que uno sea pegajoso.",
     "Pon el alquitrán en el letrero de la costurera y pide otra salchicha. El cuervo queda pegado y suelta "
     "el "
     "perrito caliente."},
    {"El cuervo roba todas las salchichas. Algo pegajoso podría detenerlo.",
     "Coge el cucharón de la calle de la taberna y úsalo con el barril de alquitrán del puerto."},
    {"George vigila la llave del sol en el museo. Una salchicha gratis es un buen comienzo.",
     "Coge el cupón del museo y dáselo al vendedor de salchichas de la calle de las tiendas."},
};
// Row 1 comes first in play: three keys open the gate, and their order does not matter. Row 0 is
// the opposite case, where only one order works. With the buttons numbered 1 to 5 from the left,
// the presses are 5, 3, 4, 2, 1, so the words "desde la izquierda" are part of the solution.
constexpr HintStep kObjective7[] = {
    {"Los cinco botones de la puerta de piedra solo funcionan en el orden correcto. Luego espera la cámara "
     "acorazada.",
     "Pulsa los botones contando desde la izquierda: quinto, tercero, cuarto, segundo, primero. Luego entra "
     "en la cámara acorazada desde el pasillo."},
    {"La reja de seguridad ante la cámara acorazada tiene tres cerraduras, y Vimble tiene tres llaves "
     "antiguas.",
     "Usa la llave esqueleto, la llave de la luna y la llave del sol con la reja de seguridad, en cualquier "
     "orden."},
};
// Several strands meet in row 0, where Andrew has left and the toy is free to take. The mace frees
// the ankh, which leads through the switches to the necklace for Victoria, and she then restyles
// the wig. The crank leads to the rat, the cage and the perfume; the fishing rod leads to the
// letter. Row 8 accepts the plain or the black wig, so dyeing may come before or after Victoria's
// cut. The switch numbers count from 1, not from 0.
constexpr HintStep kObjective8[] = {
    {"Andrew se ha ido a cortejar, así que Vimble puede coger la reliquia sagrada del escondite. A Poppy le "
     "encanta jugar.",
     "Coge el juguete para morder del escondite y úsalo con Poppy en la cámara acorazada."},
    {"Una carta de amor enamora más si huele bien.",
     "Combina la carta de amor con el perfume y dale la carta perfumada a Andrew en el escondite."},
    {"Miss Barbette no soporta las ratas. Suelta una en el teatro.",
     "Usa la rata zombi con el queso del teatro y recoge el perfume después de la pelea."},
    {"La rata zombi está junto al queso del dormitorio. Algo con barrotes podría retenerla.",
     "Usa la jaula de pájaro con la rata zombi del dormitorio."},
    {"El perfume de Barbette ayudaría, y una rata la asustaría. El reanimador de Drácula tiene una.",
     "Coge la manivela del teatro y úsala con el reanimador del dormitorio de Drácula."},
    {"Andrew también necesita palabras de amor. Quizá haya algo en el fondo del puerto.",
     "Combina la caña de pescar del escondite con el anzuelo del teatro y pesca en el agua del puerto."},
    {"Andrew, ante el espejo del escondite, estaría elegantísimo con una peluca negra elegante.",
     "Dale la peluca negra elegante a Andrew ante el espejo del escondite."},
    {"A Andrew le gusta lo oscuro. El pulpo del estudio sabe algo de tinta.",
     "Llama al acuario del estudio para que el pulpo suelte tinta y moja la peluca en el acuario negro."},
    {"La peluca es demasiado sencilla para Andrew. Victoria, en el teatro, arregla pelucas.",
     "Dale la peluca o la peluca negra a Victoria en el teatro; ella la corta y la deja elegante."},
    {"Andrew, el guardia del escondite, quiere impresionar a Miss Barbette. La peluca de Drácula ayudaría.",
     "Coge la peluca del dormitorio de Drácula en el castillo."},
    {"Victoria, en el teatro, quiere las joyas de Miss Barbette. El collar servirá.",
     "Saca el collar del sarcófago y dáselo a Victoria en el teatro."},
    {"Tras la trampilla esperan nueve interruptores. Solo los cuatro correctos abren el sarcófago.",
     "Enciende los interruptores 1, 3, 5 y 7, contando por filas desde arriba a la izquierda."},
    {"El anj de la urna encaja en algo muy antiguo del museo.",
     "Recoge el anj y úsalo con la trampilla del sarcófago del museo."},
    {"Poppy vigila el Grial. En el museo, George sigue atascado en la urna. Algo pesado podría ayudar.",
     "Coge la maza de pinchos del escondite y úsala con la urna del museo."},
};
// Each of the rows 2 to 0 ties what Poppy holds to one gargoyle and one shape: sword, praying
// gargoyle, bat; axe, shield gargoyle, Vimble himself; toy, spear gargoyle, bat. The axe is the
// exception in shape, so its solution says outright not to land as a bat. Changing one part of a
// triple makes the advice wrong.
constexpr HintStep kObjective9[] = {
    {"A Poppy solo le queda el juguete para morder antes del Grial.",
     "Cuando Poppy tenga el juguete, vuela con el murciélago a la gárgola de la lanza y aterriza allí como "
     "murciélago."},
    {"Ahora el hacha. Esta vez Vimble debe posarse en una gárgola con su propia forma.",
     "Cuando Poppy tenga el hacha, aterriza como Vimble en la gárgola del escudo, no como murciélago."},
    {"Poppy golpea a lo que se pose en una gárgola. Haz que pierda la espada en la piedra.",
     "Cuando Poppy tenga la espada, vuela con el murciélago a la gárgola que reza y aterriza allí como "
     "murciélago."},
    {"Poppy huyó con el Grial. Sigue el rastro de baba hasta que Vimble lo tenga delante.",
     "En cada sala misteriosa toma el pasadizo marcado con la baba de Poppy y sigue por la salida de la "
     "derecha."},
};

}  // namespace

// Position ties a title to its steps: the entry at index n names kObjective followed by n, so the
// fourth entry, about visiting the city, uses kObjective3. The compiler cannot notice two swapped
// arrays of the same type and length, such as kObjective2 and kObjective3 with two steps each, so
// titles and arrays have to be moved together.
constexpr HintTable HintText2{{
    {"Ayuda a Franco a salir del ataúd.", kObjective0},
    {"Encuentra un camino a la mazmorra.", kObjective1},
    {"Consigue la llave esqueleto.", kObjective2},
    {"Visita la ciudad.", kObjective3},
    {"Entra en el escondite.", kObjective4},
    {"Encuentra la llave de la luna.", kObjective5},
    {"Encuentra la llave del sol.", kObjective6},
    {"Abre la puerta de la cámara acorazada.", kObjective7},
    {"Encuentra la forma de vencer al pulpo gigante.", kObjective8},
    {"Quítale el santo grial a Poppy.", kObjective9},
}};
// Runs while compiling, which is possible because the table and its arrays are constexpr. When
// hasHintShape returns false the build stops here, so a table it rejects never reaches a running
// game. It cannot judge wording, so a wrong translation still compiles.
static_assert(hasHintShape(HintText2));

}  // namespace game
