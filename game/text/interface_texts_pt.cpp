// The interface texts in Brazilian Portuguese.
#include "game/text/interface_texts.h"

namespace game {

// The seven topic menu names are matched to speakers by place alone: 0 to 2 are the gargoyles with
// shield, in prayer and with spear, then come Franco, Dracula, the doorkeeper and Andrew. Entry 4
// is therefore "Falar com Dracula", and reordering the list would put one speaker's name over
// another's topics. The name is written without an accent in the story, the castle caption and
// this menu, unlike in the Spanish set, so text carried over from there needs its spelling
// adapted. Both notices at the end are complete sentences, with nothing added after them and no
// closing full stop, as in the other languages.
const InterfaceTexts kInterfaceTextsPortuguese{
    .mainMenu = {"Jogar", "Configurações", "Créditos", "Sair", "Continuar"},
    .settings =
        {
            .menu = {"Como jogar", "Idioma", "Sons", "Reiniciar jogo"},
            .language = {"Escolha seu idioma", "Legendas"},
            .sounds = {"Vozes", "Música", "Efeitos"},
            .reset = {"Tem certeza?", "Sim!", "Não!"},
        },
    .hintLocks = {"Preciso de uma dica", "Preciso da solução"},
    .introStory =
        {
            "Por quinhentos anos, o conde Dracula governou a noite do seu castelo na Transilvânia.",
            "Seu único neto, Vimble, foi banido para Paris depois do infeliz incidente com a lâmpada de "
            "bronzear.",
            "Mas esta noite caçadores encapuzados envenenaram o velho conde com suco de alho.",
            "Agora só o Santo Graal pode salvá-lo.",
        },
    .introDraculaCall = "Franco! Meus poderes… sumiram!",
    .introCaptions = {"Paris, na mesma noite", "Duas noites depois\n\nCastelo do Dracula, Transilvânia"},
    .caption =
        {
            "Toque e segure para revelar os pontos de interesse.",
            "Usar ",
            "Examinar ",
            "Combinar ",
            "Arraste objetos até o morcego para examiná-los.",
        },
    .howToPlayMobile =
        {
            "Toque na bolsa para abrir seu inventário.",
            "Arraste um item para fora do inventário até algo na sala para usá-lo.",
            "Arraste um item sobre outro no inventário para combiná-los.",
            "Arraste um item até o morcego para examiná-lo.",
            "Toque e segure na tela para revelar tudo o que você pode usar.",
            "Toque no símbolo de dica para receber uma dica.",
        },
    .howToPlayDesktop =
        {
            "Clique na bolsa com o botão esquerdo do mouse para abrir seu inventário.",
            "Arraste um item para fora do inventário até algo na sala para usá-lo.",
            "Arraste um item sobre outro no inventário para combiná-los.",
            "Arraste um item até o morcego para examiná-lo.",
            "Clique e segure o botão do mouse para revelar tudo o que você pode usar.",
            "Clique no símbolo de dica para receber uma dica.",
        },
    .topicMenuNames =
        {
            "Gárgula do escudo",
            "Gárgula em oração",
            "Gárgula da lança",
            "Falar com Franco",
            "Falar com Dracula",
            "Falar com a irmã Porteira",
            "Falar com o irmão Andrew",
        },
    .savingFailed = "Não é possível salvar o progresso",
    .saveDamaged = "O jogo salvo estava danificado; foi posto de lado",
};

}  // namespace game
