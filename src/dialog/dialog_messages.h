// The texts the settings dialog's actions show: the folder browser's
// instruction and the messages of a refused or failed save.
#pragma once

#include "core/text.h"

namespace vantrel {

// The title of the dialog's message boxes.
inline constexpr char16_t ProgramTitle[] = u"Vantrel";

// Shown above the folder browser's tree.
inline constexpr char16_t FolderBrowserInstruction[] = u"ﾌｫﾙﾀﾞをｸﾘｯｸして選択状態にしてから ＯＫ を押してください";

// The settings file could not be written, nor the per-user file when the
// save turned to it (userFile, empty when it did not); the files are kept.
inline Text SaveFailedMessage(const Text& file, const Text& userFile, const Text& reason)
{
    Text message = u"設定を保存できませんでした。\n\n" + file + u"\n";
    if (!userFile.empty())
        message += userFile + u"\n";
    message += u"\n";
    message += reason.empty() ? Text(u"ﾌｧｲﾙに書き込めません。") : reason;
    message += u"\n\n設定ﾌｧｲﾙは元のままです。";
    return message;
}

inline Text SaveFailedMessage(const Text& file, const Text& reason) { return SaveFailedMessage(file, {}, reason); }

// The reason of a save that turned to the per-user file and found a file
// where that file's folder was to be made.
inline Text FileInPlaceOfUserFolderReason(const Text& folder)
{
    return u"ﾕｰｻﾞｰごとの設定ﾌｫﾙﾀﾞを作れません。同じ名前のﾌｧｲﾙがあります。\n" + folder;
}

// The folder's path holds a character the settings file cannot keep.
inline Text FolderCharacterNotKeptMessage(const Text& folder, const Text& character)
{
    return u"このﾌｫﾙﾀﾞは設定ﾌｧｲﾙに保存できません。\n\n" + folder + u"\n\nﾌｫﾙﾀﾞ名の「" + character
        + u"」は設定ﾌｧｲﾙに書けない文字です。\n別のﾌｫﾙﾀﾞを選んでください。";
}

// The folder's path is longer than a value of the settings file can be.
inline Text FolderTooLongMessage(const Text& folder)
{
    return u"このﾌｫﾙﾀﾞは設定ﾌｧｲﾙに保存できません。\n\n" + folder
        + u"\n\nﾌｫﾙﾀﾞのﾊﾟｽが長すぎます（255ﾊﾞｲﾄまで）。\n別のﾌｫﾙﾀﾞを選んでください。";
}

}
