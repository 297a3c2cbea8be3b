// The Polish caption forms: "Użyj" takes the genitive, "Zbadaj" and "Połącz" the accusative, "z" the
// instrumental.
#include "game/text/caption_names.h"

namespace game {

// After "Użyj ".
const ItemNameTable kItemsGenitivePolish{
    "naładowanej kuszy",              // 54
    "rozładowanej kuszy",             // 55
    "drewnianego kołka",              // 56
    "kawału mięsa",                   // 57
    "pustej kuli dla rybki",          // 58
    "miecha",                         // 59
    "miecha pełnego kurzu",           // 60
    "symbolu ankh",                   // 61
    "łba dzika",                      // 62
    "klatki dla ptaków",              // 63
    "korony",                         // 64
    "miniaturowego drzewka",          // 65
    "listu miłosnego",                // 66
    "złamanego kostura",              // 67
    "naprawionego kostura",           // 68
    "świecącej Zary w kuli",          // 69
    "Zary w kuli",                    // 70
    "perfumowanego listu miłosnego",  // 71
    "gryzaka",                        // 72
    "klucza z czaszką",               // 73
    "klucza księżycowego",            // 74
    "klucza słonecznego",             // 75
    "szczura zombie",                 // 76
    "eleganckiej peruki",             // 77
    "korby",                          // 78
    "rolki do pianoli",               // 79
    "dziurawej rolki do pianoli",     // 80
    "peruki",                         // 81
    "kuli dla rybki z wodą",          // 82
    "ostrego sosu",                   // 83
    "kości",                          // 84
    "chochli",                        // 85
    "tabliczki z numerem 8",          // 86
    "starego noża",                   // 87
    "ostrego noża",                   // 88
    "złamanej kości",                 // 89
    "laski",                          // 90
    "kuponu",                         // 91
    "smoły",                          // 92
    "płótna żaglowego",               // 93
    "szaty",                          // 94
    "czarnej peruki",                 // 95
    "eleganckiej czarnej peruki",     // 96
    "naszyjnika",                     // 97
    "maczugi z kolcami",              // 98
    "flakonu perfum",                 // 99
    "skargi",                         // 100
    "hot doga",                       // 101
    "bardzo ostrego hot doga",        // 102
    "wędki",                          // 103
    "haczyka",                        // 104
    "wędki",                          // 105
};

// After "Zbadaj " and "Połącz ".
const ItemNameTable kItemsAccusativePolish{
    "naładowaną kuszę",           // 54
    "rozładowaną kuszę",          // 55
    "drewniany kołek",            // 56
    "kawał mięsa",                // 57
    "pustą kulę dla rybki",       // 58
    "miech",                      // 59
    "miech pełen kurzu",          // 60
    "symbol ankh",                // 61
    "łeb dzika",                  // 62
    "klatkę dla ptaków",          // 63
    "koronę",                     // 64
    "miniaturowe drzewko",        // 65
    "list miłosny",               // 66
    "złamany kostur",             // 67
    "naprawiony kostur",          // 68
    "świecącą Zarę w kuli",       // 69
    "Zarę w kuli",                // 70
    "perfumowany list miłosny",   // 71
    "gryzak",                     // 72
    "klucz z czaszką",            // 73
    "klucz księżycowy",           // 74
    "klucz słoneczny",            // 75
    "szczura zombie",             // 76
    "elegancką perukę",           // 77
    "korbę",                      // 78
    "rolkę do pianoli",           // 79
    "dziurawą rolkę do pianoli",  // 80
    "perukę",                     // 81
    "kulę dla rybki z wodą",      // 82
    "ostry sos",                  // 83
    "kość",                       // 84
    "chochlę",                    // 85
    "tabliczkę z numerem 8",      // 86
    "stary nóż",                  // 87
    "ostry nóż",                  // 88
    "złamaną kość",               // 89
    "laskę",                      // 90
    "kupon",                      // 91
    "smołę",                      // 92
    "płótno żaglowe",             // 93
    "szatę",                      // 94
    "czarną perukę",              // 95
    "elegancką czarną perukę",    // 96
    "naszyjnik",                  // 97
    "maczugę z kolcami",          // 98
    "flakon perfum",              // 99
    "skargę",                     // 100
    "hot doga",                   // 101
    "bardzo ostrego hot doga",    // 102
    "wędkę",                      // 103
    "haczyk",                     // 104
    "wędkę",                      // 105
};

// After " z ".
const ItemNameTable kItemsInstrumentalPolish{
    "naładowaną kuszą",              // 54
    "rozładowaną kuszą",             // 55
    "drewnianym kołkiem",            // 56
    "kawałem mięsa",                 // 57
    "pustą kulą dla rybki",          // 58
    "miechem",                       // 59
    "miechem pełnym kurzu",          // 60
    "symbolem ankh",                 // 61
    "łbem dzika",                    // 62
    "klatką dla ptaków",             // 63
    "koroną",                        // 64
    "miniaturowym drzewkiem",        // 65
    "listem miłosnym",               // 66
    "złamanym kosturem",             // 67
    "naprawionym kosturem",          // 68
    "świecącą Zarą w kuli",          // 69
    "Zarą w kuli",                   // 70
    "perfumowanym listem miłosnym",  // 71
    "gryzakiem",                     // 72
    "kluczem z czaszką",             // 73
    "kluczem księżycowym",           // 74
    "kluczem słonecznym",            // 75
    "szczurem zombie",               // 76
    "elegancką peruką",              // 77
    "korbą",                         // 78
    "rolką do pianoli",              // 79
    "dziurawą rolką do pianoli",     // 80
    "peruką",                        // 81
    "kulą dla rybki z wodą",         // 82
    "ostrym sosem",                  // 83
    "kością",                        // 84
    "chochlą",                       // 85
    "tabliczką z numerem 8",         // 86
    "starym nożem",                  // 87
    "ostrym nożem",                  // 88
    "złamaną kością",                // 89
    "laską",                         // 90
    "kuponem",                       // 91
    "smołą",                         // 92
    "płótnem żaglowym",              // 93
    "szatą",                         // 94
    "czarną peruką",                 // 95
    "elegancką czarną peruką",       // 96
    "naszyjnikiem",                  // 97
    "maczugą z kolcami",             // 98
    "flakonem perfum",               // 99
    "skargą",                        // 100
    "hot dogiem",                    // 101
    "bardzo ostrym hot dogiem",      // 102
    "wędką",                         // 103
    "haczykiem",                     // 104
    "wędką",                         // 105
};

// After " z ".
const HotspotNameTable kHotspotCaptionNamesPolish{{
    // BG_Tutorial
    {"BG_Tutorial_mirror", "lustrem"},
    {"BG_Tutorial_coffin", "trumną"},
    {"BG_Tutorial_fishbowl", "kulą dla rybki"},
    {"BG_Tutorial_plate", "talerzem"},
    {"BG_Tutorial_aquarium", "akwarium"},
    {"BG_Tutorial_bag", "torbą"},
    {"BG_Tutorial_balcony", "balkonem"},
    {"BG_Tutorial_crossbow", "kuszą"},
    // BG_CastleDungeon
    {"BG_CastleDungeon_prisoner", "więźniem"},
    {"BG_CastleDungeon_ironLady", "żelazną dziewicą"},
    {"BG_CastleDungeon_lever", "tajemniczą dziurą"},
    {"BG_CastleDungeon_bone", "kością"},
    {"BG_CastleDungeon_gate", "kratą"},
    {"BG_CastleDungeon_message", "bazgrołami na ścianie"},
    // BG_CastleBalcony
    {"BG_CastleBalcony_knight1", "misą"},
    {"BG_CastleBalcony_knight2", "misą"},
    {"BG_CastleBalcony_knight3", "misą"},
    {"BG_CastleBalcony_merlin", "posągiem"},
    {"BG_CastleBalcony_fallenstaff", "złamanym kosturem"},
    {"BG_CastleBalcony_zombie", "kamerdynerem zombie"},
    {"BG_CastleBalcony_fireflies", "świecącymi owadami"},
    {"BG_CastleBalcony_fishbowl", "kulą dla rybki"},
    // BG_CastleBedroom
    {"BG_CastleBedroom_dracula1", "Draculą"},
    {"BG_CastleBedroom_dracula2", "Draculą"},
    {"BG_CastleBedroom_dracula3", "Draculą"},
    {"BG_CastleBedroom_walking_stick", "laską"},
    {"BG_CastleBedroom_franco", "Franco"},
    {"BG_CastleBedroom_machine", "dziwną maszyną"},
    {"BG_CastleBedroom_cheese", "serem"},
    {"BG_CastleBedroom_rat", "szczurem"},
    {"BG_CastleBedroom_wig", "peruką"},
    {"BG_CastleBedroom_paintingCenter", "obrazem"},
    // BG_CastleGraalDoor
    {"BG_CastleGraalDoor_Security_Gate", "skarbcem"},
    // BG_CastleGraalRoom
    {"BG_CastleGraalRoom_graal", "świętym Graalem"},
    {"BG_CastleGraalRoom_guardian", "olbrzymią ośmiornicą"},
    // BG_CastleHallway
    {"BG_CastleHallway_stonestatue", "drzwiami"},
    {"BG_CastleHallway_tree", "rośliną w doniczce"},
    {"BG_CastleHallway_crown", "koroną"},
    {"BG_CastleHallway_statue", "posągiem"},
    {"BG_CastleHallway_zombielady1", "pokojówką zombie"},
    {"BG_CastleHallway_zombielady2", "pokojówką zombie"},
    {"BG_CastleHallway_zombieman", "kamerdynerem zombie"},
    {"BG_CastleHallway_shelf", "zbroją"},
    {"BG_CastleHallway_paintingLeft", "obrazem"},
    {"BG_CastleHallway_paintingRight", "obrazem"},
    // BG_CastleStudy
    {"BG_CastleStudy_cat", "Slayer"},
    {"BG_CastleStudy_cage", "klatką dla ptaków"},
    {"BG_CastleStudy_bellows", "miechem"},
    {"BG_CastleStudy_planetarium", "modelem"},
    {"BG_CastleStudy_head", "głową zwierzęcia"},
    {"BG_CastleStudy_inky", "ośmiornicą"},
    {"BG_CastleStudy_organ", "samogrającymi organami"},
    {"BG_CastleStudy_cupboard", "zbroją"},
    {"BG_CastleStudy_dustcloud", "chmurą kurzu"},
    {"BG_CastleStudy_aquarium", "akwarium"},
    {"BG_CastleStudy_painting", "obrazem"},
    {"BG_CastleStudy_painting2", "obrazem"},
    // BG_CityDocks
    {"BG_CityDocks_dog", "Sadie"},
    {"BG_CityDocks_postmaster", "poczmistrzem"},
    {"BG_CityDocks_tar", "beczką"},
    {"BG_CityDocks_office", "pocztą"},
    {"BG_CityDocks_sail", "żaglem"},
    {"BG_CityDocks_water", "wodą"},
    // BG_CityMuseum
    {"BG_CityMuseum_vase", "starożytną urną"},
    {"BG_CityMuseum_treasure", "posągiem"},
    {"BG_CityMuseum_intendent", "George'em"},
    {"BG_CityMuseum_old_key", "kluczem"},
    {"BG_CityMuseum_sarkofag", "sarkofagiem"},
    {"BG_CityMuseum_cogwheel", "symbolem ankh"},
    {"BG_CityMuseum_necklace", "naszyjnikiem"},
    {"BG_CityMuseum_coupon", "kuponem"},
    {"BG_CityMuseum_painting", "obrazem"},
    // BG_CityPub
    {"BG_CityPub_moving_crew", "Lucy"},
    {"BG_CityPub_strange_door", "kryjówką"},
    {"BG_CityPub_sign8", "szyldem"},
    {"BG_CityPub_knife", "nożem"},
    {"BG_CityPub_ladle", "chochlą"},
    {"BG_CityPub_hot_sauce", "ostrym sosem"},
    {"BG_CityPub_the_pub", "pubem"},
    {"BG_CityPub_the_garlic", "szyldem"},
    {"BG_CityPub_the_theater", "szyldem"},
    {"BG_CityPub_poster", "plakatem"},
    {"BG_CityPub_the_theaterDoor", "drzwiami"},
    // BG_CitySecret
    {"BG_CitySecret_holy_relic", "świętą relikwią"},
    {"BG_CitySecret_lockbox", "szkatułką"},
    {"BG_CitySecret_bosslady", "sekciarzami"},
    {"BG_CitySecret_andrew", "Andrew"},
    {"BG_CitySecret_spiked_mace", "maczugą z kolcami"},
    {"BG_CitySecret_fishing_rod", "wędką"},
    {"BG_CitySecret_painting", "obrazem"},
    {"BG_CitySecret_zara", "Zarą"},
    // BG_CityShop
    {"BG_CityShop_poster", "plakatem"},
    {"BG_CityShop_strange_door", "magazynem"},
    {"BG_CityShop_hanger8", "wieszakiem"},
    {"BG_CityShop_shopkeeper1", "sprzedawcą kiełbasek"},
    {"BG_CityShop_shopkeeper2", "krawcową"},
    {"BG_CityShop_tailorsign", "szyldem"},
    {"BG_CityShop_hotdogsign", "szyldem"},
    // BG_CityTheater
    {"BG_CityTheater_vev", "korbą"},
    {"BG_CityTheater_hook", "hakiem"},
    {"BG_CityTheater_barbette", "Barbette"},
    {"BG_CityTheater_victoria", "Victorią"},
    {"BG_CityTheater_cheese", "serem"},
    {"BG_CityTheater_perfume", "perfumami"},
    {"BG_CityTheater_perfumeFloor", "perfumami"},
    {"BG_CityTheater_mannequin", "manekinem"},
    // BG_EndingBasement
    {"BG_EndingBasement_Mysterious_Passageway0", "tajemniczym przejściem"},
    {"BG_EndingBasement_Mysterious_Passageway1", "tajemniczym przejściem"},
    {"BG_EndingBasement_Mysterious_Passageway2", "tajemniczym przejściem"},
    {"BG_EndingBasement_Mysterious_Passageway3", "tajemniczym przejściem"},
    // BG_EndingBossFight
    {"BG_EndingBossFight_Garg1", "gargulcem"},
    {"BG_EndingBossFight_Garg2", "gargulcem"},
    {"BG_EndingBossFight_Garg3", "gargulcem"},
    {"BG_EndingBossFight_Monster", "Poppy"},
}};

}  // namespace game
