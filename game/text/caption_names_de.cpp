// The German caption forms: no article, the adjectives declined for the case the caption's words need.
#include "game/text/caption_names.h"

namespace game {

// After "Benutze " and "Untersuche ".
const ItemNameTable kItemsAccusativeGerman{
    "geladene Armbrust",             // 54
    "ungeladene Armbrust",           // 55
    "Holzpflock",                    // 56
    "Stück Fleisch",                 // 57
    "leeres Fischglas",              // 58
    "Blasebalg",                     // 59
    "Blasebalg voller Staub",        // 60
    "Anch",                          // 61
    "Keilerkopf",                    // 62
    "Vogelkäfig",                    // 63
    "Krone",                         // 64
    "Miniaturbaum",                  // 65
    "Liebesbrief",                   // 66
    "zerbrochenen Stab",             // 67
    "reparierten Stab",              // 68
    "leuchtende Zara im Fischglas",  // 69
    "Zara im Fischglas",             // 70
    "parfümierten Liebesbrief",      // 71
    "Kauspielzeug",                  // 72
    "Skelettschlüssel",              // 73
    "Mondschlüssel",                 // 74
    "Sonnenschlüssel",               // 75
    "Zombieratte",                   // 76
    "schicke Perücke",               // 77
    "Kurbel",                        // 78
    "Notenrolle",                    // 79
    "durchlöcherte Notenrolle",      // 80
    "Perücke",                       // 81
    "Fischglas mit Wasser",          // 82
    "scharfe Soße",                  // 83
    "Knochen",                       // 84
    "Kelle",                         // 85
    "Schild mit der Nummer 8",       // 86
    "altes Messer",                  // 87
    "scharfes Messer",               // 88
    "zerbrochenen Knochen",          // 89
    "Spazierstock",                  // 90
    "Gutschein",                     // 91
    "Teer",                          // 92
    "Segeltuch",                     // 93
    "Kutte",                         // 94
    "schwarze Perücke",              // 95
    "schicke schwarze Perücke",      // 96
    "Halskette",                     // 97
    "Morgenstern",                   // 98
    "Parfümflasche",                 // 99
    "Beschwerdebrief",               // 100
    "Hotdog",                        // 101
    "extrascharfen Hotdog",          // 102
    "Angel",                         // 103
    "Haken",                         // 104
    "Angel",                         // 105
};

// At the head of the combining text, before " kombiniert mit ": the name opens the sentence.
const ItemNameTable kItemsNominativeGerman{
    "Geladene Armbrust",             // 54
    "Ungeladene Armbrust",           // 55
    "Holzpflock",                    // 56
    "Stück Fleisch",                 // 57
    "Leeres Fischglas",              // 58
    "Blasebalg",                     // 59
    "Blasebalg voller Staub",        // 60
    "Anch",                          // 61
    "Keilerkopf",                    // 62
    "Vogelkäfig",                    // 63
    "Krone",                         // 64
    "Miniaturbaum",                  // 65
    "Liebesbrief",                   // 66
    "Zerbrochener Stab",             // 67
    "Reparierter Stab",              // 68
    "Leuchtende Zara im Fischglas",  // 69
    "Zara im Fischglas",             // 70
    "Parfümierter Liebesbrief",      // 71
    "Kauspielzeug",                  // 72
    "Skelettschlüssel",              // 73
    "Mondschlüssel",                 // 74
    "Sonnenschlüssel",               // 75
    "Zombieratte",                   // 76
    "Schicke Perücke",               // 77
    "Kurbel",                        // 78
    "Notenrolle",                    // 79
    "Durchlöcherte Notenrolle",      // 80
    "Perücke",                       // 81
    "Fischglas mit Wasser",          // 82
    "Scharfe Soße",                  // 83
    "Knochen",                       // 84
    "Kelle",                         // 85
    "Schild mit der Nummer 8",       // 86
    "Altes Messer",                  // 87
    "Scharfes Messer",               // 88
    "Zerbrochener Knochen",          // 89
    "Spazierstock",                  // 90
    "Gutschein",                     // 91
    "Teer",                          // 92
    "Segeltuch",                     // 93
    "Kutte",                         // 94
    "Schwarze Perücke",              // 95
    "Schicke schwarze Perücke",      // 96
    "Halskette",                     // 97
    "Morgenstern",                   // 98
    "Parfümflasche",                 // 99
    "Beschwerdebrief",               // 100
    "Hotdog",                        // 101
    "Extrascharfer Hotdog",          // 102
    "Angel",                         // 103
    "Haken",                         // 104
    "Angel",                         // 105
};

// After " kombiniert mit ".
const ItemNameTable kItemsDativeGerman{
    "geladener Armbrust",             // 54
    "ungeladener Armbrust",           // 55
    "Holzpflock",                     // 56
    "Stück Fleisch",                  // 57
    "leerem Fischglas",               // 58
    "Blasebalg",                      // 59
    "Blasebalg voller Staub",         // 60
    "Anch",                           // 61
    "Keilerkopf",                     // 62
    "Vogelkäfig",                     // 63
    "Krone",                          // 64
    "Miniaturbaum",                   // 65
    "Liebesbrief",                    // 66
    "zerbrochenem Stab",              // 67
    "repariertem Stab",               // 68
    "leuchtender Zara im Fischglas",  // 69
    "Zara im Fischglas",              // 70
    "parfümiertem Liebesbrief",       // 71
    "Kauspielzeug",                   // 72
    "Skelettschlüssel",               // 73
    "Mondschlüssel",                  // 74
    "Sonnenschlüssel",                // 75
    "Zombieratte",                    // 76
    "schicker Perücke",               // 77
    "Kurbel",                         // 78
    "Notenrolle",                     // 79
    "durchlöcherter Notenrolle",      // 80
    "Perücke",                        // 81
    "Fischglas mit Wasser",           // 82
    "scharfer Soße",                  // 83
    "Knochen",                        // 84
    "Kelle",                          // 85
    "Schild mit der Nummer 8",        // 86
    "altem Messer",                   // 87
    "scharfem Messer",                // 88
    "zerbrochenem Knochen",           // 89
    "Spazierstock",                   // 90
    "Gutschein",                      // 91
    "Teer",                           // 92
    "Segeltuch",                      // 93
    "Kutte",                          // 94
    "schwarzer Perücke",              // 95
    "schicker schwarzer Perücke",     // 96
    "Halskette",                      // 97
    "Morgenstern",                    // 98
    "Parfümflasche",                  // 99
    "Beschwerdebrief",                // 100
    "Hotdog",                         // 101
    "extrascharfem Hotdog",           // 102
    "Angel",                          // 103
    "Haken",                          // 104
    "Angel",                          // 105
};

// After " mit ".
const HotspotNameTable kHotspotCaptionNamesGerman{{
    // BG_Tutorial
    {"BG_Tutorial_mirror", "Spiegel"},
    {"BG_Tutorial_coffin", "Sarg"},
    {"BG_Tutorial_fishbowl", "Fischglas"},
    {"BG_Tutorial_plate", "Teller"},
    {"BG_Tutorial_aquarium", "Aquarium"},
    {"BG_Tutorial_bag", "Tasche"},
    {"BG_Tutorial_balcony", "Balkon"},
    {"BG_Tutorial_crossbow", "Armbrust"},
    // BG_CastleDungeon
    {"BG_CastleDungeon_prisoner", "Gefangenem"},
    {"BG_CastleDungeon_ironLady", "eiserner Jungfrau"},
    {"BG_CastleDungeon_lever", "mysteriösem Loch"},
    {"BG_CastleDungeon_bone", "Knochen"},
    {"BG_CastleDungeon_gate", "Gittertor"},
    {"BG_CastleDungeon_message", "Gekritzel an der Wand"},
    // BG_CastleBalcony
    {"BG_CastleBalcony_knight1", "Schale"},
    {"BG_CastleBalcony_knight2", "Schale"},
    {"BG_CastleBalcony_knight3", "Schale"},
    {"BG_CastleBalcony_merlin", "Statue"},
    {"BG_CastleBalcony_fallenstaff", "zerbrochenem Stab"},
    {"BG_CastleBalcony_zombie", "Zombie-Butler"},
    {"BG_CastleBalcony_fireflies", "leuchtenden Insekten"},
    {"BG_CastleBalcony_fishbowl", "Fischglas"},
    // BG_CastleBedroom
    {"BG_CastleBedroom_dracula1", "Dracula"},
    {"BG_CastleBedroom_dracula2", "Dracula"},
    {"BG_CastleBedroom_dracula3", "Dracula"},
    {"BG_CastleBedroom_walking_stick", "Spazierstock"},
    {"BG_CastleBedroom_franco", "Franco"},
    {"BG_CastleBedroom_machine", "seltsamer Maschine"},
    {"BG_CastleBedroom_cheese", "Käse"},
    {"BG_CastleBedroom_rat", "Ratte"},
    {"BG_CastleBedroom_wig", "Perücke"},
    {"BG_CastleBedroom_paintingCenter", "Gemälde"},
    // BG_CastleGraalDoor
    {"BG_CastleGraalDoor_Security_Gate", "Schatzkammer"},
    // BG_CastleGraalRoom
    {"BG_CastleGraalRoom_graal", "dem heiligen Gral"},
    {"BG_CastleGraalRoom_guardian", "Riesenkraken"},
    // BG_CastleHallway
    {"BG_CastleHallway_stonestatue", "Tür"},
    {"BG_CastleHallway_tree", "Topfpflanze"},
    {"BG_CastleHallway_crown", "Krone"},
    {"BG_CastleHallway_statue", "Statue"},
    {"BG_CastleHallway_zombielady1", "Zombie-Dienstmädchen"},
    {"BG_CastleHallway_zombielady2", "Zombie-Dienstmädchen"},
    {"BG_CastleHallway_zombieman", "Zombie-Butler"},
    {"BG_CastleHallway_shelf", "Rüstung"},
    {"BG_CastleHallway_paintingLeft", "Gemälde"},
    {"BG_CastleHallway_paintingRight", "Gemälde"},
    // BG_CastleStudy
    {"BG_CastleStudy_cat", "Slayer"},
    {"BG_CastleStudy_cage", "Vogelkäfig"},
    {"BG_CastleStudy_bellows", "Blasebalg"},
    {"BG_CastleStudy_planetarium", "Modell"},
    {"BG_CastleStudy_head", "Tierkopf"},
    {"BG_CastleStudy_inky", "Kraken"},
    {"BG_CastleStudy_organ", "selbstspielender Orgel"},
    {"BG_CastleStudy_cupboard", "Rüstung"},
    {"BG_CastleStudy_dustcloud", "Staubwolke"},
    {"BG_CastleStudy_aquarium", "Aquarium"},
    {"BG_CastleStudy_painting", "Gemälde"},
    {"BG_CastleStudy_painting2", "Gemälde"},
    // BG_CityDocks
    {"BG_CityDocks_dog", "Sadie"},
    {"BG_CityDocks_postmaster", "Postmeister"},
    {"BG_CityDocks_tar", "Fass"},
    {"BG_CityDocks_office", "Post"},
    {"BG_CityDocks_sail", "Segel"},
    {"BG_CityDocks_water", "Wasser"},
    // BG_CityMuseum
    {"BG_CityMuseum_vase", "antiker Urne"},
    {"BG_CityMuseum_treasure", "Statue"},
    {"BG_CityMuseum_intendent", "George"},
    {"BG_CityMuseum_old_key", "Schlüssel"},
    {"BG_CityMuseum_sarkofag", "Sarkophag"},
    {"BG_CityMuseum_cogwheel", "Anch"},
    {"BG_CityMuseum_necklace", "Halskette"},
    {"BG_CityMuseum_coupon", "Gutschein"},
    {"BG_CityMuseum_painting", "Gemälde"},
    // BG_CityPub
    {"BG_CityPub_moving_crew", "Lucy"},
    {"BG_CityPub_strange_door", "Versteck"},
    {"BG_CityPub_sign8", "Schild"},
    {"BG_CityPub_knife", "Messer"},
    {"BG_CityPub_ladle", "Schöpfkelle"},
    {"BG_CityPub_hot_sauce", "scharfer Soße"},
    {"BG_CityPub_the_pub", "Kneipe"},
    {"BG_CityPub_the_garlic", "Schild"},
    {"BG_CityPub_the_theater", "Schild"},
    {"BG_CityPub_poster", "Plakat"},
    {"BG_CityPub_the_theaterDoor", "Tür"},
    // BG_CitySecret
    {"BG_CitySecret_holy_relic", "heiliger Reliquie"},
    {"BG_CitySecret_lockbox", "Kassette"},
    {"BG_CitySecret_bosslady", "Kultisten"},
    {"BG_CitySecret_andrew", "Andrew"},
    {"BG_CitySecret_spiked_mace", "Morgenstern"},
    {"BG_CitySecret_fishing_rod", "Angelrute"},
    {"BG_CitySecret_painting", "Gemälde"},
    {"BG_CitySecret_zara", "Zara"},
    // BG_CityShop
    {"BG_CityShop_poster", "Plakat"},
    {"BG_CityShop_strange_door", "Lagerhaus"},
    {"BG_CityShop_hanger8", "Kleiderbügel"},
    {"BG_CityShop_shopkeeper1", "Wurstverkäufer"},
    {"BG_CityShop_shopkeeper2", "Schneiderin"},
    {"BG_CityShop_tailorsign", "Schild"},
    {"BG_CityShop_hotdogsign", "Schild"},
    // BG_CityTheater
    {"BG_CityTheater_vev", "Kurbel"},
    {"BG_CityTheater_hook", "Haken"},
    {"BG_CityTheater_barbette", "Barbette"},
    {"BG_CityTheater_victoria", "Victoria"},
    {"BG_CityTheater_cheese", "Käse"},
    {"BG_CityTheater_perfume", "Parfüm"},
    {"BG_CityTheater_perfumeFloor", "Parfüm"},
    {"BG_CityTheater_mannequin", "Schaufensterpuppe"},
    // BG_EndingBasement
    {"BG_EndingBasement_Mysterious_Passageway0", "geheimnisvollem Gang"},
    {"BG_EndingBasement_Mysterious_Passageway1", "geheimnisvollem Gang"},
    {"BG_EndingBasement_Mysterious_Passageway2", "geheimnisvollem Gang"},
    {"BG_EndingBasement_Mysterious_Passageway3", "geheimnisvollem Gang"},
    // BG_EndingBossFight
    {"BG_EndingBossFight_Garg1", "Wasserspeier"},
    {"BG_EndingBossFight_Garg2", "Wasserspeier"},
    {"BG_EndingBossFight_Garg3", "Wasserspeier"},
    {"BG_EndingBossFight_Monster", "Poppy"},
}};

}  // namespace game
