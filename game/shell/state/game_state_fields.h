#pragma once
// The one list of the root's record: every field with its kind, what a new game does with it, its type and
// its default. The struct, access by name, the list of saved fields, the save record and the reset are all
// made from this list, so a field cannot be saved under a wrong name or be forgotten by the reset.
//
//   FIELD(kind, onReset, type, member, default)              the text name is the member's own name
//   NAMED_FIELD(kind, onReset, type, member, "name", default) for "_Save" and "_Load", which C++ reserves
//
//   kind     Switch   build setting of the root, never saved
//            RunTime  set while the program runs, never saved
//            Saved    goes into the save record, in the order of this list
//   onReset  Restore  a new game puts the default back
//            Keep     a new game leaves it alone (build settings, the player's own settings, platform)
//   type     Bool, Int, or MaybeBool, MaybeReal, MaybeRoom, which hold no value until something records one
//

#define VIMBLE_GAME_STATE_FIELDS(FIELD, NAMED_FIELD)                                         \
    /* Build switches: the values are the defaults a build may override. */                  \
    NAMED_FIELD(Switch, Keep, Bool, saveSwitch, "_Save", true)                               \
    FIELD(Switch, Keep, Bool, _localSave, true)                                              \
    NAMED_FIELD(Switch, Keep, Bool, loadSwitch, "_Load", true)                               \
    FIELD(Switch, Keep, Bool, DEBUG_MODE, true)                                              \
    FIELD(Switch, Keep, Bool, QuickNav, true)                                                \
    FIELD(Switch, Keep, Bool, Music, false)                                                  \
    FIELD(Switch, Keep, Bool, SFX, false)                                                    \
    FIELD(Switch, Keep, Bool, DialogAudio, true)                                             \
    FIELD(Switch, Keep, Bool, HideArea, false)                                               \
    FIELD(Switch, Keep, Bool, Translations, false)                                           \
    FIELD(Switch, Keep, Bool, Fullscreen, false)                                             \
    FIELD(Switch, Keep, Bool, Mobile, false)                                                 \
    FIELD(Switch, Keep, Bool, DemoBuild, false)                                              \
                                                                                             \
    /* Run-time fields: the save service decides the platform form once at start. */         \
    FIELD(RunTime, Keep, MaybeBool, _is_mobile, std::nullopt)                                \
    FIELD(RunTime, Restore, MaybeRoom, BGimgNRprevious, std::nullopt)                        \
    FIELD(RunTime, Keep, Bool, is_saving, false)                                             \
    FIELD(RunTime, Restore, Int, PuzzleStart, 0)                                             \
    FIELD(RunTime, Restore, Int, bossPuzzleStart, 0)                                         \
    FIELD(RunTime, Restore, Int, bossPuzzleInitDialog, 0)                                    \
    FIELD(RunTime, Restore, Int, boss_sword_Done, 0)                                         \
    FIELD(RunTime, Restore, Int, boss_axe_Done, 0)                                           \
    FIELD(RunTime, Restore, Int, boss_toy_Done, 0)                                           \
    FIELD(RunTime, Restore, Int, BG_EndingScene_started, 0)                                  \
                                                                                             \
    /* Saved from here on, in the order of the save record. */                               \
    FIELD(Saved, Restore, MaybeRoom, BGimgNR, std::nullopt)                                  \
    FIELD(Saved, Restore, Bool, firstTime, true)                                             \
    FIELD(Saved, Restore, Bool, firstTap, true)                                              \
    FIELD(Saved, Restore, Bool, firstInspect, true)                                          \
    FIELD(Saved, Restore, Bool, firstKeyCombine, false)                                      \
    /* The player's settings survive a new game. */                                          \
    FIELD(Saved, Keep, Int, languageSelected, 0)                                             \
    FIELD(Saved, Keep, Bool, subtitlesOff, false)                                            \
    FIELD(Saved, Keep, Bool, firstTimeInstall, true)                                         \
    /* Knob offsets (-420 to 420) and volumes in dB: unset until the sliders record them. */ \
    FIELD(Saved, Keep, MaybeReal, generalMusicPos, std::nullopt)                             \
    FIELD(Saved, Keep, MaybeReal, generalSoundsPos, std::nullopt)                            \
    FIELD(Saved, Keep, MaybeReal, generalVoicesPos, std::nullopt)                            \
    FIELD(Saved, Keep, MaybeReal, generalMusic, std::nullopt)                                \
    FIELD(Saved, Keep, MaybeReal, generalVoices, std::nullopt)                               \
    FIELD(Saved, Keep, MaybeReal, generalSounds, std::nullopt)                               \
                                                                                             \
    /* Story state numbers, one per room variable: 0 start, 1-4 steps, 10 done or hidden. */ \
    /* Room Nav_Tutorial (10) */                                                             \
    FIELD(Saved, Restore, Int, BG_Tutorial_start, 0)                                         \
    FIELD(Saved, Restore, Int, BG_Tutorial_mirror, 0)                                        \
    FIELD(Saved, Restore, Int, BG_Tutorial_coffin, 0)                                        \
    FIELD(Saved, Restore, Int, BG_Tutorial_fishbowl, 0)                                      \
    FIELD(Saved, Restore, Int, BG_Tutorial_plate, 0)                                         \
    FIELD(Saved, Restore, Int, BG_Tutorial_aquarium, 0)                                      \
    FIELD(Saved, Restore, Int, BG_Tutorial_bag, 0)                                           \
    FIELD(Saved, Restore, Int, BG_Tutorial_balcony, 0)                                       \
    FIELD(Saved, Restore, Int, BG_Tutorial_Entre1, 10)                                       \
    FIELD(Saved, Restore, Int, BG_Tutorial_crossbow, 10)                                     \
    /* Room Nav_CastleHallway (11) */                                                        \
    FIELD(Saved, Restore, Int, BG_CastleHallway_start, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleHallway_Entre1, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleHallway_stonestatue, 0)                              \
    FIELD(Saved, Restore, Int, BG_CastleHallway_tree, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CastleHallway_crown, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleHallway_statue, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleHallway_zombielady1, 0)                              \
    FIELD(Saved, Restore, Int, BG_CastleHallway_zombielady2, 10)                             \
    FIELD(Saved, Restore, Int, BG_CastleHallway_shelf, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleHallway_EntreGraalDoor, 0)                           \
    FIELD(Saved, Restore, Int, BG_CastleHallway_Entre3, 0)                                   \
    /* Room Nav_CastleGraalDoor (14) */                                                      \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_start, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Security_Gate, 1)                          \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_DoorPuzzle, 0)                             \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_PuzzleFailed, 0)                           \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Piece1, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Piece2, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Piece3, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Piece4, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Piece5, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Guardian, 0)                               \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Keyprogression, 0)                         \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Key1, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Key2, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleGraalDoor_Key3, 10)                                  \
    /* Room Nav_CastleBedroom (18) */                                                        \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_GameStartCutscene, 0)                        \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_start, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_franco, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_francoVar, 0)                                \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_machine, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_cheese, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_cheeseplate, 0)                              \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_rat, 10)                                     \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_wig, 0)                                      \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_paintingCenter, 0)                           \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_Entre1, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dialogueCat, 0)                              \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dialogueKey, 0)                              \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dialogueTown, 0)                             \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dracula1, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dracula2, 10)                                \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_dracula3, 10)                                \
    FIELD(Saved, Restore, Int, BG_CastleBedroom_walking_stick, 10)                           \
    /* Room Nav_CastleStudy (17) */                                                          \
    FIELD(Saved, Restore, Int, BG_CastleStudy_start, 1)                                      \
    FIELD(Saved, Restore, Int, BG_CastleStudy_Entre1, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CastleStudy_Entre2, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CastleStudy_cat, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CastleStudy_cage, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CastleStudy_bellows, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleStudy_planetarium, 0)                                \
    FIELD(Saved, Restore, Int, BG_CastleStudy_head, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CastleStudy_zombie1, 10)                                   \
    FIELD(Saved, Restore, Int, BG_CastleStudy_inky, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CastleStudy_organ, 1)                                      \
    FIELD(Saved, Restore, Int, BG_CastleStudy_cupboard, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleStudy_dustcloud, 10)                                 \
    FIELD(Saved, Restore, Int, BG_CastleStudy_aquarium, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleStudy_SFXpiano, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleStudy_pickupDust, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleStudy_colorWig, 0)                                   \
    /* Room Nav_CastleBalcony (9) */                                                         \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_start, 1)                                    \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_knight1, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_knight2, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_knight3, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_merlin, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_fallenstaff, 10)                             \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_zombie, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_fireflies, 0)                                \
    FIELD(Saved, Restore, Int, BG_CastleBalcony_fishbowl, 10)                                \
    /* Room Nav_CastleDungeon (7) */                                                         \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_start, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_Entre2, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_prisoner, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_ironLady, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_lever, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_bone, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CastleDungeon_gate, 0)                                     \
    /* Room Nav_CastleGraalRoom (3) */                                                       \
    FIELD(Saved, Restore, Int, BG_CastleGraalRoom_start, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleGraalRoom_graal, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CastleGraalRoom_guardian, 0)                               \
    /* Room Nav_CastleEndScene (1) */                                                        \
    FIELD(Saved, Restore, Int, BG_CastleEndScene_dracula1, 10)                               \
    /* Room Nav_CityPub (16) */                                                              \
    FIELD(Saved, Restore, Int, BG_CityPub_start, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityPub_timesVisited, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityPub_Entre1, 0)                                         \
    FIELD(Saved, Restore, Int, BG_CityPub_moving_crew, 10)                                   \
    FIELD(Saved, Restore, Int, BG_CityPub_strange_door, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityPub_strange_doorVAR, 0)                                \
    FIELD(Saved, Restore, Int, BG_CityPub_robeInventory, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CityPub_sign8, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityPub_knife, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityPub_ladle, 10)                                         \
    FIELD(Saved, Restore, Int, BG_CityPub_hot_sauce, 0)                                      \
    FIELD(Saved, Restore, Int, BG_CityPub_the_pub, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityPub_EntreTheater, 10)                                  \
    FIELD(Saved, Restore, Int, BG_CityPub_the_theaterDoor, 0)                                \
    FIELD(Saved, Restore, Int, BG_CityPub_EntreDungeon, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityPub_giveLetter, 0)                                     \
    /* Room Nav_CityShop (16) */                                                             \
    FIELD(Saved, Restore, Int, BG_CityShop_start, 1)                                         \
    FIELD(Saved, Restore, Int, BG_CityShop_timesVisited, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CityShop_spider, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityShop_EntrePub, 0)                                      \
    FIELD(Saved, Restore, Int, BG_CityShop_EntreDocks, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityShop_EntreMuseum, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityShop_poster, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityShop_strange_door, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CityShop_hanger8, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CityShop_shopkeeper1, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityShop_shopkeeper2, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityShop_tailorsign, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityShop_bird, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityShop_tar, 0)                                           \
    FIELD(Saved, Restore, Int, BG_CityShop_sharpendKnife, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CityShop_giveCoupon, 0)                                    \
    /* Room Nav_CityDocks (10) */                                                            \
    FIELD(Saved, Restore, Int, BG_CityDocks_start, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityDocks_timesVisited, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CityDocks_dog, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityDocks_postmaster, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityDocks_tar, 0)                                          \
    FIELD(Saved, Restore, Int, BG_CityDocks_office, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CityDocks_sail, 0)                                         \
    FIELD(Saved, Restore, Int, BG_CityDocks_usedLadle, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityDocks_givenBone, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityDocks_foundLetter, 0)                                  \
    /* Room Nav_CitySecret (12) */                                                           \
    FIELD(Saved, Restore, Int, BG_CitySecret_start, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CitySecret_EntrePub, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CitySecret_holy_relic, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CitySecret_lockbox, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CitySecret_lockboxVar, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CitySecret_bosslady, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CitySecret_giveLetter, 0)                                  \
    FIELD(Saved, Restore, Int, BG_CitySecret_giveWig, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CitySecret_WigBlack, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CitySecret_andrew, 0)                                      \
    FIELD(Saved, Restore, Int, BG_CitySecret_spiked_mace, 10)                                \
    FIELD(Saved, Restore, Int, BG_CitySecret_fishing_rod, 0)                                 \
    /* Room Nav_CityTheater (10) */                                                          \
    FIELD(Saved, Restore, Int, BG_CityTheater_start, 1)                                      \
    FIELD(Saved, Restore, Int, BG_CityTheater_giveJewels, 0)                                 \
    FIELD(Saved, Restore, Int, BG_CityTheater_giveWig, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityTheater_vev, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityTheater_hook, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CityTheater_barbette, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityTheater_cheese, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CityTheater_perfume, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityTheater_perfumeFloor, 10)                              \
    FIELD(Saved, Restore, Int, BG_CityTheater_mannequin, 0)                                  \
    /* Room Nav_CityMuseum (8) */                                                            \
    FIELD(Saved, Restore, Int, BG_CityMuseum_start, 0)                                       \
    FIELD(Saved, Restore, Int, BG_CityMuseum_vase, 0)                                        \
    FIELD(Saved, Restore, Int, BG_CityMuseum_intendent, 0)                                   \
    FIELD(Saved, Restore, Int, BG_CityMuseum_old_key, 0)                                     \
    FIELD(Saved, Restore, Int, BG_CityMuseum_sarkofag, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityMuseum_cogwheel, 10)                                   \
    FIELD(Saved, Restore, Int, BG_CityMuseum_necklace, 0)                                    \
    FIELD(Saved, Restore, Int, BG_CityMuseum_coupon, 0)                                      \
    /* Room Nav_EndingBasement (1) */                                                        \
    FIELD(Saved, Restore, Int, BG_EndingBasement_start, 0)                                   \
                                                                                             \
    /* Counters, conversation flags and the nine-slot inventory backup. */                   \
    FIELD(Saved, Restore, Int, PuzzleMoves, 0)                                               \
    FIELD(Saved, Restore, Int, dialogInt_AndrewTalk, 1)                                      \
    FIELD(Saved, Restore, Int, dialogInt_FrancoTalk, 1)                                      \
    FIELD(Saved, Restore, Int, dialogInt_DraculaTalk1, 1)                                    \
    FIELD(Saved, Restore, Int, dialogInt_DraculaTalk2, 1)                                    \
    FIELD(Saved, Restore, Int, dialogInt_DraculaTalk3, 1)                                    \
    FIELD(Saved, Restore, Int, invSaveSystemInit, 0)                                         \
    FIELD(Saved, Restore, Int, invSlot0, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot1, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot2, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot3, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot4, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot5, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot6, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot7, 0)                                                  \
    FIELD(Saved, Restore, Int, invSlot8, 0)                                                  \
    /* The last room of play, kept while the start screen is current, for its Continue. */   \
    FIELD(Saved, Restore, MaybeRoom, lastGameRoom, std::nullopt)
