// The interface texts in Spanish.
#include "game/text/interface_texts.h"

namespace game {

// The how-to-play texts stand in key order, not in the order they appear. The close-up page
// follows kHowToPlayTapOrder, 0, 1, 5, 2, 3, 4, so its third tap adds entry 5, the one about the
// hint symbol, and the sixth adds entry 4, about revealing what can be used. Moving a line here to
// change what the player sees first would instead put it under another key. The second story
// sentence is a single text written as two literals; the blank before the closing quote of the
// first part keeps "lámpara" and "solar" apart.
const InterfaceTexts kInterfaceTextsSpanish{
    .mainMenu = {"Jugar", "Ajustes", "Créditos", "Salir", "Continuar"},
    .settings =
        {
            .menu = {"Cómo jugar", "Idioma", "Sonidos", "Reiniciar partida"},
            .language = {"Elige tu idioma", "Subtítulos"},
            .sounds = {"Voces", "Música", "Efectos"},
            .reset = {"¿Estás seguro?", "¡Sí!", "¡No!"},
        },
    .hintLocks = {"Necesito una pista", "Necesito la solución"},
    .introStory =
        {
            "Durante quinientos años, el conde Drácula gobernó la noche desde su castillo de Transilvania.",
            "Su único nieto, Vimble, fue desterrado a París tras el desafortunado incidente de la lámpara "
            "solar.",
            "Pero esta noche unos cazadores encapuchados han envenenado al viejo conde con zumo de ajo.",
            "Ya solo el Santo Grial puede salvarlo.",
        },
    .introDraculaCall = "¡Franco! Mis poderes… ¡han desaparecido!",
    .introCaptions = {"París, esa misma noche", "Dos noches después\n\nCastillo de Drácula, Transilvania"},
    .caption =
        {
            "Mantén pulsado para revelar los puntos de interés.",
            "Usar ",
            "Examinar ",
            "Combinar ",
            "Arrastra objetos al murciélago para examinarlos.",
        },
    .howToPlayMobile =
        {
            "Toca la bolsa para abrir tu inventario.",
            "Arrastra un objeto fuera del inventario hasta algo de la sala para usarlo.",
            "Arrastra un objeto sobre otro en el inventario para combinarlos.",
            "Arrastra un objeto hasta el murciélago para examinarlo.",
            "Mantén el dedo sobre la pantalla para revelar todo lo que puedes usar.",
            "Toca el símbolo de pista para obtener una pista.",
        },
    .howToPlayDesktop =
        {
            "Haz clic en la bolsa con el botón izquierdo del ratón para abrir tu inventario.",
            "Arrastra un objeto fuera del inventario hasta algo de la sala para usarlo.",
            "Arrastra un objeto sobre otro en el inventario para combinarlos.",
            "Arrastra un objeto hasta el murciélago para examinarlo.",
            "Haz clic y mantén pulsado el botón del ratón para revelar todo lo que puedes usar.",
            "Haz clic en el símbolo de pista para obtener una pista.",
        },
    .topicMenuNames =
        {
            "Gárgola del escudo",
            "Gárgola orante",
            "Gárgola de la lanza",
            "Hablar con Franco",
            "Hablar con Drácula",
            "Hablar con la hermana Portera",
            "Hablar con el hermano Andrew",
        },
    .savingFailed = "No se puede guardar el progreso",
    .saveDamaged = "La partida guardada estaba dañada; se ha apartado",
};

}  // namespace game
