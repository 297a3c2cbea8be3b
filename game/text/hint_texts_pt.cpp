// The hint table in Brazilian Portuguese: the ten objectives in story order, each step as a hint and its
// solution, step 1 first.
#include "game/text/hint_texts.h"

namespace game {
namespace {

// Supplies the Portuguese words for a hint list in which each objective's array runs against the
// order of play: step 1 is the act that completes the objective, and the entries below it lead up
// to it. So in the first array the meat from step 5 baits the plate in step 4, and catching Zara
// in step 3 frees the stake that loads the crossbow in step 2. The arrays are private to this file
// and reach the program through the one table at the end, which joins each to its title.
constexpr HintStep kObjective0[] = {
    {"Um tiro bem mirado poderia quebrar a fechadura do caixão.",
     "Use a besta carregada no caixão para arrebentar a fechadura e libertar o Franco."},
    {"Os cultistas deixaram a besta para trás. Só falta algo para disparar.",
     "Pegue a besta e combine-a com a estaca de madeira no inventário."},
    {"Uma estaca de madeira está presa no aquário, mas a Zara está no caminho.",
     "Use o aquário de viagem no aquário para pegar a Zara enquanto ela olha a carne, depois pegue a estaca "
     "de madeira."},
    {"A Zara está com fome. Dê a ela algo para olhar antes de tentar pegá-la.",
     "Use o pedaço de carne no prato e pegue o aquário de viagem vazio."},
    {"Alguém está trancado no caixão do Vimble. Procure algo útil pelo quarto.",
     "Revire a sacola de comida para viagem e tire o pedaço de carne."},
};
// Played from the bottom up, the dust cloud of step 6 fills the bellows, the bellows draw the maid
// away in step 5, and the crown she guarded goes into a bowl in step 4. The glowing Zara of step 3
// then mends the staff in step 2. The bowls are fixed from left to right as crown, boar's head and
// tree, so the order of the words is part of the solution.
constexpr HintStep kObjective1[] = {
    {"A estátua falante do corredor só deixa passar o senhor do castelo. Quando ela abrir, desça.",
     "Mostre o cajado consertado à estátua do corredor e depois desça pela passagem aberta atrás dela até a "
     "masmorra."},
    {"O cajado do mago está quebrado e perdeu o brilho.",
     "Pegue o cajado quebrado e combine-o com a Zara brilhante no aquário de viagem."},
    {"A Zara está com fome de novo, e os vaga-lumes da sacada brilham tão bonito.",
     "Deixe a Zara no aquário de viagem perto dos vaga-lumes da sacada, deixe-a comê-los e pegue a Zara "
     "brilhante de volta."},
    {"Os três cavaleiros da sacada seguram tigelas vazias. Um quadro no escritório mostra o que vai em cada "
     "uma.",
     "Ponha a coroa na tigela do cavaleiro da esquerda, a cabeça de javali na do meio e a árvore na da "
     "direita."},
    {"A criada zumbi espanta o morcego da coroa no lustre. Dê a ela algo para limpar.",
     "Use o fole cheio de poeira na armadura do corredor. Quando a criada sair, pegue a coroa como morcego."},
    {"O castelo está limpo demais para os planos do Vimble. Um zumbi preguiçoso na sacada poderia mudar "
     "isso.",
     "Pegue o fole no escritório, mande o mordomo da sacada voltar ao trabalho e use o fole na nuvem de "
     "poeira."},
};
// Step 2 is played first, since the roll taken from the iron maiden is the one the organ lacks in
// step 1. The hotspot label for state 1 of the iron maiden also says "rolo de pianola"; keep the
// wording alike so that a player can match the hint to the label.
constexpr HintStep kObjective2[] = {
    {"A gata do escritório usa uma chave. Uma música do órgão pode assustá-la.",
     "Use o rolo de pianola furado no órgão do escritório. Quando a gata pular, pegue-a e tire a "
     "chave-caveira."},
    {"Falta um rolo no órgão do escritório. Na masmorra há algo cheio de furos.",
     "Abra a donzela de ferro na masmorra e tire dela o rolo de pianola furado."},
};
// The hole in step 2 is the hotspot named by its state: 0 reads as the hole, 1 as the lever once
// the cane is in, and at 10, after the pull, it has no name. Pulling the lever opens the grating
// that step 1 passes through.
constexpr HintStep kObjective3[] = {
    {"A grade da passagem secreta está aberta. A cidade fica além dela.",
     "Toque na grade aberta da masmorra; o Vimble voa como morcego pela passagem secreta até a cidade."},
    {"Falta uma alavanca no buraco da parede da masmorra. Um osso não aguenta.",
     "Pegue a bengala no quarto, coloque-a no buraco da masmorra e puxe a nova alavanca."},
};
// Steps 7 to 5 win the password and steps 4 to 1 the robe. The number 8 hung up in the shop street
// makes the storeroom look like the hideout, so the cultist speaks his phrase there, and the
// phrase is then used at the real door in the tavern street. With two doors in play, the texts
// must keep naming the street.
constexpr HintStep kObjective4[] = {
    {"A porteira só deixa entrar membros de manto.",
     "Use o manto na porta do esconderijo na rua da taverna; o Vimble o veste e pode entrar."},
    {"A costureira da rua das lojas poderia fazer um manto se tivesse pano.",
     "Dê a lona à costureira da rua das lojas; ela faz um manto com o tecido."},
    {"A faca afiada poderia cortar algo grande no cais.",
     "Use a faca afiada na vela do cais e pegue a lona."},
    {"Os membros usam mantos. É preciso pano, e a faca velha está cega demais.",
     "Pegue a faca velha na rua da taverna e dê ao vendedor de salsichas da rua das lojas para afiar."},
    {"Agora o Vimble conhece a senha inteira. Tente de novo a porta do esconderijo.",
     "Bata na porta do esconderijo na rua da taverna e complete a senha com a frase do cultista."},
    {"Com a placa no cabide, a porta do depósito parece a do esconderijo. Alguém pode vir bater.",
     "Toque na porta do depósito na rua das lojas e ouça o cultista que vem dizer a senha."},
    {"A porta do esconderijo tem um 8. Outro 8 poderia enganar um cultista.",
     "Pegue a placa com o número 8 na rua da taverna e pendure-a no cabide da rua das lojas."},
};
// The one solution holds two acts in a fixed order: the leader is distracted before the strongbox
// is opened. Adjacent string pieces join into one text, so each piece but the last ends in a
// blank; without it "em" and "poucos" would read "empoucos".
constexpr HintStep kObjective5[] = {
    {"A caixa-forte do esconderijo guarda uma chave, mas a líder vigia o Vimble de perto.",
     "Finja corrigir a planta para distrair a líder e depois abra a caixa-forte deslizando as barras em "
     "poucos "
     "movimentos."},
};
// The postmaster and the dog both stand between the player and the letter, so steps 5 and 4 clear
// the way for step 3. Step 4 accepts the broken bone as well, which matters because objective 3
// warns that a bone does not hold in the lever hole, and a player may have tried it.
constexpr HintStep kObjective6[] = {
    {"Depois do ataque, o George não tem como vigiar a chave.",
     "No museu, ofereça-se para cuidar da chave do sol enquanto o George está preso na urna, e pegue-a."},
    {"A Lucy, chefe dos entregadores na rua da taverna, deveria ler o que o George escreveu sobre a empresa "
     "dela.",
     "Dê a carta de reclamação à Lucy na rua da taverna e siga a equipe dela até o museu."},
    {"Com a Sadie ocupada, ninguém mais vigia o correio.",
     "Pegue a carta de reclamação do George no correio do cais."},
    {"A cadela Sadie rosna para quem chega perto do correio. Cachorros adoram ossos.",
     "Dê o osso da masmorra à Sadie no cais. O osso quebrado também serve."},
    {"O carteiro do cais vigia o correio. Ele parece gostar de comida apimentada.",
     "Combine o cachorro-quente com o molho picante da rua da taverna e dê ao carteiro."},
    {"O corvo gosta de pousar nas placas das lojas. Deixe uma delas grudenta.",
     "Passe o piche na placa da costureira e peça outra salsicha. O corvo fica grudado e solta o "
     "cachorro-quente."},
    {"O corvo rouba todas as salsichas. Algo grudento poderia detê-lo.",
     "Pegue a concha na rua da taverna e use-a no barril de piche do cais."},
    {"O George vigia a chave do sol no museu. Uma salsicha grátis é um bom começo.",
     "Pegue o cupom no museu e dê ao vendedor de salsichas da rua das lojas."},
};
// Step 2 uses the keys won in objectives 2, 5 and 6, so this list relies on those being done. The
// keys go in any order, but the buttons do not: 5, 3, 4, 2, 1, counted from the left.
constexpr HintStep kObjective7[] = {
    {"Os cinco botões da porta de pedra só funcionam na ordem certa. Depois, o cofre espera.",
     "Aperte os botões contando da esquerda: quinto, terceiro, quarto, segundo, primeiro. Depois entre no "
     "cofre pelo corredor."},
    {"A grade de segurança na frente do cofre tem três fechaduras, e o Vimble tem três chaves antigas.",
     "Use a chave-caveira, a chave da lua e a chave do sol na grade de segurança, em qualquer ordem."},
};
// The longest chain: steps 14 to 11 open the sarcophagus and pay Victoria with the necklace, steps
// 10 to 7 prepare the wig, and steps 6 to 2 the scented letter. Victoria takes the plain or the
// black wig, so cutting and dyeing may come in either order, but step 7 needs both done. The
// switches are counted from 1, row by row from the top left.
constexpr HintStep kObjective8[] = {
    {"O Andrew saiu para namorar, então o Vimble pode pegar a relíquia sagrada do esconderijo. O Poppy adora "
     "brincar.",
     "Pegue o brinquedo de morder no esconderijo e use-o no Poppy dentro do cofre."},
    {"Uma carta de amor encanta mais quando tem cheiro bom.",
     "Combine a carta de amor com o perfume e dê a carta perfumada ao Andrew no esconderijo."},
    {"A Miss Barbette não suporta ratos. Solte um no teatro.",
     "Use o rato zumbi no queijo do teatro e pegue o perfume depois da briga."},
    {"O rato zumbi está perto do queijo no quarto. Algo com grades poderia segurá-lo.",
     "Use a gaiola de passarinho no rato zumbi do quarto."},
    {"O perfume da Barbette ajudaria, e um rato a assustaria. O reanimador do Dracula tem um.",
     "Pegue a manivela no teatro e use-a no reanimador do quarto do Dracula."},
    {"O Andrew também precisa de palavras de amor. Talvez haja algo no fundo do cais.",
     "Combine a vara de pescar do esconderijo com o anzol do teatro e pesque na água do cais."},
    {"O Andrew, diante do espelho do esconderijo, ficaria lindo com uma peruca preta chique.",
     "Dê a peruca preta chique ao Andrew diante do espelho do esconderijo."},
    {"O Andrew gosta do escuro. O polvo do escritório entende de tinta.",
     "Bata no aquário do escritório para o polvo tingir a água e mergulhe a peruca no aquário preto."},
    {"A peruca é simples demais para o Andrew. A Victoria, no teatro, arruma perucas.",
     "Dê a peruca ou a peruca preta à Victoria no teatro; ela a corta e deixa chique."},
    {"O Andrew, o guarda do esconderijo, quer impressionar a Miss Barbette. A peruca do Dracula ajudaria.",
     "Pegue a peruca no quarto do Dracula no castelo."},
    {"A Victoria, no teatro, quer as joias da Miss Barbette. O colar serve.",
     "Tire o colar do sarcófago e dê à Victoria no teatro."},
    {"Atrás da portinhola há nove interruptores. Só os quatro certos abrem o sarcófago.",
     "Ligue os interruptores 1, 3, 5 e 7, contando fileira por fileira a partir do canto superior esquerdo."},
    {"O ankh da urna combina com algo muito antigo no museu.",
     "Pegue o ankh e use-o na portinhola do sarcófago no museu."},
    {"O Poppy vigia o Graal. No museu, o George continua preso na urna. Algo pesado poderia ajudar.",
     "Pegue a maça cravejada no esconderijo e use-a na urna do museu."},
};
// Step 4 is the chase and steps 3 to 1 are the fight, where Poppy holds the sword, then the axe,
// then the toy. Each solution fixes both a gargoyle and a shape: praying as a bat, shield as
// Vimble, spear as a bat. The axe is the exception, so its text must go on saying that the bat is
// wrong there.
constexpr HintStep kObjective9[] = {
    {"O Poppy só tem o brinquedo de morder antes do Graal.",
     "Quando o Poppy segurar o brinquedo, voe com o morcego até a gárgula da lança e pouse lá como morcego."},
    {"Agora o machado. Desta vez o Vimble precisa pousar numa gárgula na própria forma.",
     "Quando o Poppy segurar o machado, pouse na gárgula do escudo como Vimble, não como morcego."},
    {"O Poppy ataca o que estiver numa gárgula. Faça-o perder a espada na pedra.",
     "Quando o Poppy segurar a espada, voe com o morcego até a gárgula que reza e pouse lá como morcego."},
    {"O Poppy fugiu com o Graal. Siga o rastro de gosma até o Vimble ficar cara a cara com ele.",
     "Em cada sala misteriosa, pegue a passagem marcada com a gosma do Poppy e siga pela saída da direita."},
};

}  // namespace

// Each row ties a title to its steps, so the two must move together. The arrays count from zero:
// the third row, about the skeleton key, takes kObjective2. The 5 in the name is the index that
// Portuguese has in the arrays by language in hotspot_display_names.cpp, where English is 0.
constexpr HintTable HintText5{{
    {"Ajude o Franco a sair do caixão.", kObjective0},
    {"Encontre um caminho até a masmorra.", kObjective1},
    {"Pegue a chave-caveira.", kObjective2},
    {"Visite a cidade.", kObjective3},
    {"Entre no esconderijo.", kObjective4},
    {"Encontre a chave da lua.", kObjective5},
    {"Encontre a chave do sol.", kObjective6},
    {"Abra a porta do cofre.", kObjective7},
    {"Encontre um jeito de lidar com o polvo gigante.", kObjective8},
    {"Pegue o santo Graal do Poppy.", kObjective9},
}};
// The test runs while compiling, which works because the table is constexpr; a table that fails it
// stops the build.
static_assert(hasHintShape(HintText5));

}  // namespace game
