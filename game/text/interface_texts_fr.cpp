// The interface texts in French. A no-break space stands before "!", "?", ":" and ";", as French
// typesetting has it, so a line never breaks before such a mark.
#include "game/text/interface_texts.h"

namespace game {

// The mobile and desktop instructions agree word for word in entries 1, 2 and 3, since dragging
// reads the same with a finger or a mouse, and differ in 0, 4 and 5, where touching becomes
// clicking. The arrays are separate, so a correction to a shared sentence has to be made in both.
// Accented letters, the curved apostrophe and the no-break space each take more than one byte in
// UTF-8, so the size of a view counts bytes and not letters, and cutting a text at an arbitrary
// byte can split a character.
const InterfaceTexts kInterfaceTextsFrench{
    .mainMenu = {"Jouer", "Options", "Crédits", "Quitter", "Continuer"},
    .settings =
        {
            .menu = {"Comment jouer", "Langue", "Sons", "Réinitialiser la partie"},
            .language = {"Choisis ta langue", "Sous-titres"},
            .sounds = {"Voix", "Musique", "Effets"},
            .reset = {"Tu es sûr ?", "Oui !", "Non !"},
        },
    .hintLocks = {"J’ai besoin d’un indice", "J’ai besoin de la solution"},
    .introStory =
        {
            "Pendant cinq cents ans, le comte Dracula a régné sur la nuit depuis son château de "
            "Transylvanie.",
            "Son unique petit-fils, Vimble, a été banni à Paris après la malheureuse affaire de la lampe à "
            "bronzer.",
            "Mais cette nuit, des chasseurs encapuchonnés ont empoisonné le vieux comte avec du jus d’ail.",
            "Seul le Saint Graal peut encore le sauver.",
        },
    .introDraculaCall = "Franco ! Mes pouvoirs… ils ont disparu !",
    .introCaptions = {"Paris, la même nuit", "Deux nuits plus tard\n\nChâteau de Dracula, Transylvanie"},
    .caption =
        {
            "Appuie longuement pour révéler les zones interactives.",
            "Utiliser ",
            "Examiner ",
            "Combiner ",
            "Glisse les objets sur la chauve-souris pour les examiner.",
        },
    .howToPlayMobile =
        {
            "Touche le sac pour ouvrir ton inventaire.",
            "Fais glisser un objet hors de l’inventaire sur un élément de la pièce pour l’utiliser.",
            "Fais glisser un objet sur un autre dans l’inventaire pour les combiner.",
            "Fais glisser un objet sur la chauve-souris pour l’examiner.",
            "Touche l’écran et garde le doigt appuyé pour révéler tout ce que tu peux utiliser.",
            "Touche le symbole d’indice pour obtenir un indice.",
        },
    .howToPlayDesktop =
        {
            "Clique sur le sac avec le bouton gauche de la souris pour ouvrir ton inventaire.",
            "Fais glisser un objet hors de l’inventaire sur un élément de la pièce pour l’utiliser.",
            "Fais glisser un objet sur un autre dans l’inventaire pour les combiner.",
            "Fais glisser un objet sur la chauve-souris pour l’examiner.",
            "Clique et garde le bouton de la souris enfoncé pour révéler tout ce que tu peux utiliser.",
            "Clique sur le symbole d’indice pour obtenir un indice.",
        },
    .topicMenuNames =
        {
            "Gargouille au bouclier",
            "Gargouille en prière",
            "Gargouille à la lance",
            "Parler à Franco",
            "Parler à Dracula",
            "Parler à sœur Portière",
            "Parler à frère Andrew",
        },
    .savingFailed = "La progression ne peut pas être sauvegardée",
    .saveDamaged = "La sauvegarde était endommagée ; elle a été mise de côté",
};

}  // namespace game
