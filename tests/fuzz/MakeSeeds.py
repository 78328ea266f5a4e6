#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/).

The seeds are checked in; run this again after changing it:
    python3 tests/fuzz/MakeSeeds.py
Every seed stays small. Hostile packages that declare huge sizes or entry
counts only declare them: the bytes on disk are few.
"""
import io
import os
import shutil
import struct
import warnings
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

SOUND_SLOTS = 18
# A fixed time stamp, so that the packages come out the same on every run.
STAMP = (2020, 1, 1, 0, 0, 0)


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


# --- skin files -------------------------------------------------------------

def skin_file(version_line, players, pictures, music, sounds, comments=True):
    lines = ["; A skin of the seed corpus", version_line]
    lines += players
    for value, comment in pictures:
        lines.append(f"{value:<24} ;{comment}" if comments else value)
    lines.append(music)
    lines += sounds
    return "\r\n".join(lines) + "\r\n"


PICTURES = [("OceanFrame.gif", "face frame"), ("<default>", "arrow down"),
            ("<default>", "arrow left"), ("Up.gif", "arrow up"), ("<default>", "arrow right"),
            ("Modern.gif", "card faces"), ("PieFly.gif", "pie"), ("PieSplat.gif", "splat"),
            ("Start.jpg", "start picture"), ("<default>", "bid cards"), ("Notepad.gif", "trick card"),
            ("<default>", "chat card"), ("Sand.jpg", "table"), ("Waves.gif", "deck"),
            ("SeaTaunts.txt", "taunts")]


def skin_seeds():
    players = [f"Sailor{i}" for i in range(8)]
    sounds = ["<default>"] * SOUND_SLOTS
    sounds[12] = "-Boing"
    write("skin_file", "ocean.thm",
          skin_file("SKIN - OCEAN skin version 7 built using Five Hundred 1.0 on 2020-01-01",
                    players, PICTURES, "SeaSong.mid", sounds))
    write("skin_file", "done_after_music.thm",
          skin_file("Quiet skin version 7", ["<default>"] * 8, PICTURES, "<done>", []))
    write("skin_file", "old_version_no_comments.thm",
          skin_file("Old skin v3", players, PICTURES, "<default>", sounds, comments=False))
    write("skin_file", "short.thm", "Short skin version 7\n; only two entries\nName\n")
    write("skin_file", "odd_lines.thm",
          "x\r\n;comment\r\n\r\nVersion 12 ersion 7\r\n" + ";;;\r\n" * 3 +
          "a;b;c\r\n   spaced value   ; comment\r\n\ttab\r\n-\r\n" + "<default>\n" * 40)


# --- key files --------------------------------------------------------------
# The first line of a seed is the key asked for, the rest the file.

def key_seeds():
    pers = "\r\n".join(f"Name{i}=Person {i}" for i in range(8)) + "\r\n"
    write("key_file", "pers_name", "Name3\n" + pers)
    write("key_file", "pers_wildcard", "Name*\n" + pers)
    write("key_file", "plugin_block",
          "Description\nTitle=A plug-in for <GAME>\nDescription=START BLOCK\n"
          "First line of <LGAME>\n  indented|piped\nDescription=END BLOCK\nVersion = 2\n")
    write("key_file", "unended_block", "Notes\nNotes=START BLOCK\nnever ended\n")
    write("key_file", "quoted", "Title\n\"Title\" \"The \"quoted\" title\"\n\"Other\" \"x\n")
    write("key_file", "separators", "Key\nKey =\nKey = spaced\nkey=lower\nKEY\n=no key\n")
    write("key_file", "taunts", "Taunt2\r\nTaunt1=Is that all?|Really?\r\nTaunt2=Again!\r\n")
    write("key_file", "no_body", "Lonely")


# --- packages ---------------------------------------------------------------

def zip_bytes(entries):
    """entries: (name, data, external unix mode or None, compress)"""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data, mode, compress in entries:
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED if compress else zipfile.ZIP_STORED
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            archive.writestr(info, data)
    return buffer.getvalue()


def plain(name, data=b"x"):
    return (name, data, None, False)


def central_entries(data):
    """Offsets of the central directory headers of a zip made above."""
    offsets = []
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        offsets.append(at)
        at = data.find(b"PK\x01\x02", at + 4)
    return offsets


def with_declared_size(data, size):
    """The first entry's central and local headers declare `size` unpacked bytes."""
    data = bytearray(data)
    central = central_entries(bytes(data))[0]
    struct.pack_into("<I", data, central + 24, size)
    struct.pack_into("<I", data, 22, size)
    return bytes(data)


def with_declared_count(data, count):
    """The end record declares `count` entries (the directory holds fewer)."""
    data = bytearray(data)
    end = bytes(data).rfind(b"PK\x05\x06")
    struct.pack_into("<HH", data, end + 8, count, count)
    return bytes(data)


def zip64_end_declaring(count):
    """An empty zip64 archive whose end records declare `count` entries."""
    zip64_end = struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, count, count, 0, 0)
    locator = struct.pack("<IIQI", 0x07064B50, 0, 0, 1)
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                      0xFFFFFFFF, 0xFFFFFFFF, 0)
    return zip64_end + locator + end


def package_seeds():
    skin = skin_file("Sea skin version 7", ["<default>"] * 8, PICTURES, "<default>",
                     ["<default>"] * SOUND_SLOTS).encode()
    write("skin_package", "skin.zip", zip_bytes([
        ("Skins/", b"", 0o040755, False),
        plain("Skins/Skin - Sea.thm", skin),
        ("Images/OceanFrame.gif", b"GIF89a" + bytes(40), None, True),
        plain("Pers.txt", b"Name0=Sailor\r\n")]))
    write("skin_package", "backslash_names.zip", zip_bytes([
        plain("Images\\Frame.gif", b"GIF89a"), plain("Sounds\\\\Boing.wav", b"RIFF")]))
    write("skin_package", "empty.zip", zip_bytes([]))
    # Names that leave the folder.
    write("skin_package", "dotdot.zip", zip_bytes([plain("../escaped.txt")]))
    write("skin_package", "dotdot_deep.zip", zip_bytes([
        plain("Images/ok.gif"), plain("Images/../../escaped.txt")]))
    write("skin_package", "dotdot_backslash.zip", zip_bytes([plain("Images\\..\\..\\escaped.txt")]))
    write("skin_package", "absolute.zip", zip_bytes([plain("/tmp/fh-fuzz-absolute.txt")]))
    write("skin_package", "absolute_backslash.zip", zip_bytes([plain("\\tmp\\fh-fuzz-absolute.txt")]))
    write("skin_package", "drive_letter.zip", zip_bytes([plain("C:/fh-fuzz-drive.txt")]))
    # Links and other special files.
    write("skin_package", "symlink.zip", zip_bytes([
        ("Images", b"../..", 0o120777, False), plain("Images/escaped.txt")]))
    write("skin_package", "symlink_absolute.zip", zip_bytes([("link", b"/tmp", 0o120777, False)]))
    write("skin_package", "fifo.zip", zip_bytes([("pipe", b"", 0o010644, False)]))
    # Sizes and counts that lie.
    write("skin_package", "bomb.zip", zip_bytes([("zeros.bin", bytes(4 << 20), None, True)]))
    write("skin_package", "declares_huge_size.zip",
          with_declared_size(zip_bytes([plain("big.bin", b"tiny")]), 0xFFFFFFF0))
    write("skin_package", "declares_smaller_size.zip",
          with_declared_size(zip_bytes([("more.bin", b"y" * 4000, None, True)]), 10))
    write("skin_package", "declares_many_entries.zip",
          with_declared_count(zip_bytes([plain("one.txt")]), 0xFFFF))
    write("skin_package", "zip64_declares_many_entries.zip", zip64_end_declaring(1 << 40))
    write("skin_package", "truncated.zip", zip_bytes([plain("cut.txt", b"z" * 200)])[:150])
    # Names that meet each other.
    write("skin_package", "duplicate_names.zip", zip_bytes([
        plain("Pers.txt", b"first"), plain("Pers.txt", b"second"), plain("PERS.TXT", b"third")]))
    write("skin_package", "file_then_folder.zip", zip_bytes([plain("a", b"file"), plain("a/b", b"below")]))
    write("skin_package", "folder_then_file.zip", zip_bytes([
        ("a/", b"", 0o040755, False), plain("a", b"file")]))
    write("skin_package", "dot_parts.zip", zip_bytes([plain("./Images/./x.gif"), plain("Images//y.gif")]))


# --- command lines ----------------------------------------------------------

def command_line_seeds():
    for name, line in [
        ("name_words", "/reset /name John Smith /nosound"),
        ("dashes_and_pluses", "-nick  Ann +dx -nomci"),
        ("name_then_switch", "/name /reset"),
        ("name_at_end", "/n"),
        ("blank_name", "/name    "),
        ("slash_in_word", "/name a/b c"),
        ("sound_switches", "/syncplay /fileplay /nodx /directsound /NODIRECTSOUND /nomci"),
        ("test", "/test"),
        ("help", "-help"),
        ("unknown", "/multiple /tutorial /whatever"),
        ("utf8_name", "/name Zoë Ørsted"),
        ("empty", ""),
    ]:
        write("command_line", name, line)


# --- file names to find -----------------------------------------------------
# The fuzz target searches a small tree of its own (see FindFileFuzz.cpp).

def find_file_seeds():
    for name, path in [
        ("picture", "\\Images\\BrassFrame.gif"),
        ("other_case", "images/brassframe.GIF"),
        ("skin_picture", "\\Images\\SeaFrame.gif"),
        ("plugin_picture", "Images\\Cards.gif"),
        ("sound", "\\Sounds\\Boing.wav"),
        ("face", "\\Faces\\Hugo.gif"),
        ("bare_name", "Hugo"),
        ("saved_game", "\\SaveGame\\Game1.txt"),
        ("climbs_out", "..\\secret.txt"),
        ("climbs_out_deep", "Images\\..\\..\\secret.txt"),
        ("absolute", "/etc/hostname"),
        ("folder", "\\Images"),
        ("dots", ".\\.\\Images\\.\\BrassFrame.gif"),
        ("separators_only", "\\\\//"),
        # The system cuts a name at a NUL: this found Hugo.gif by its cut name.
        ("name_with_nul", "\\Faces\\Hugo.gif" + "\0" * 11),
    ]:
        write("find_file", name, path)


# --- settings files ---------------------------------------------------------

def settings_seeds():
    write("settings_file", "plain.ini",
          "[General]\nVersion=1.0.0\n\n[Game%20options]\nDelay=0.5\nPlayer=\"Ann, the first\"\n"
          "[Skin]\nCurrent=Skin - Sea\n")
    write("settings_file", "typed_variant.ini",
          "[Window]\nplace=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint\\0\\0\\0\\0\\x1)\n")
    write("settings_file", "typed_others.ini",
          "[Window]\na=@ByteArray(abc)\nb=@Rect(0 0 10 10)\nc=@Size(3 4)\nd=@Point(1 2)\n"
          "e=@Invalid()\nf=@@escaped\n")
    write("settings_file", "odd_lines.ini",
          "; comment\n# other comment\nno equals sign\n=no key\n[unclosed\n[]\n"
          "key=value \\\n continued\n[a/b]\nx\\y=1\n[General]\n\tspaced = value \n")
    write("settings_file", "many_sections.ini", "".join(f"[s{i}]\n" for i in range(1500)))
    write("settings_file", "crlf_utf8.ini", "[Player]\r\nName=Zoë\r\n\ufeffkey=v\r\n")
    write("settings_file", "empty.ini", "")


# --- option strings ---------------------------------------------------------

GAME_DEFAULTS = ("*Opts:,Players:4,Team:Y,GameVar:Aus,Am:N,Aus:Y,Bid:Y,CDj:42+1,CD:42,CH:10,FH:N,SD:N,S:Y,"
                 "Ink:N,NT:Y,L:N,M7:N,M:Y,O8:N,OM:Y,DJ:Never,RB:N,BM:3S,Jk:1,JkSuit:-2,Redeal:None,RRd:Slams")
SCORING_DEFAULTS = "MSD:490,PFT:10,PtOM:500,Neg:-500,SB:250,MWC:Y,8S:N,Hands:0"


def option_seeds():
    write("option_string", "defaults", GAME_DEFAULTS + "," + SCORING_DEFAULTS)
    write("option_string", "cutthroat",
          GAME_DEFAULTS.replace("Players:4", "Players:3").replace("Team:Y", "Team:N")
          .replace("GameVar:Aus", "GameVar:Cut").replace("Aus:Y", "Aus:N").replace("CDj:42+1", "CDj:32+1"))
    write("option_string", "saved_game",
          GAME_DEFAULTS + ",D:3,N:Hugo-4(S1M2P2A1),W:Jingles-7(S3M3P3A3),E:Mavis,De:2000,Music:!C`\\Tunes,"
          "s0:-,VP/VC:YN,Shadows/Anim:NY,MSD:0,G:450+25,Hcap:10,BotsEnd:True,")
    write("option_string", "combined_overrides", "FH:N,Ink:N,Redeal:IF,FH:N,Mis:0,Mis:3,Mis:Mis 7/Open,CDj:44")
    write("option_string", "odd_entries",
          ",,*Opts:,:Y,junk,Team:,Players:3:4,CD:99999999999999,CH:-3,Jk:7,JkSuit:x,G:121,G:+,VarName:,"
          "3P:Y,Cut:Y,CUT:N,Bid:N,GameVar:Canadian,RRd:Both,DJ:L,RB:E,BM:3T,\r\nDe:5\n0")
    write("option_string", "empty", "")
    write("option_string", "gfx", "Gfx")

# --- saved games --------------------------------------------------------------
# A partnership hand saved in its third trick, as the program writes it.

SAMPLE_GAME_LINES = [
    '           -* FIVE HUNDRED 1.0 ON 13/12/2026 19:30:00 *-',
    '        Apprentice Alex and Hugo versus Jingles and Mavis.',
    '                                 .',
    '                          Hugo (Bid P)',
    '                          ------------',
    '                          S) T 8 7  ',
    '                          H) J 9 8  ',
    '                          C) T 8  ',
    '                          D) 9 8  ',
    'Jingles (Bid P)                                    Mavis (Bid P)',
    '---------------                                    -------------',
    'S) Q J 9                                           S) 6 5 4',
    'H) K Q                                             H) 7 6 5',
    'C) A K Q                                           C) 7 6 5',
    'D) J T                                             D) 7',
    '                      Alex (Bid +7S*, h:7S)',
    '                      ---------------------',
    '                      S) H A K  ',
    '                      H) A T  ',
    '                      C) J 9  ',
    '                      D) A K Q  ',
    '                          Kitty: 6D,5D,4H',
    '                          Bids: 7S,P,P,P,',
    '                            East dealt.',
    '                     South discarded 6D,5D,4H.',
    '                                 .',
    ' -* FIVE HUNDRED VX/1.0.0 (Australian 123456789E) PLAY HISTORY *-',
    '         Round      Alex      Jingles   Hugo      Mavis',
    '         1         +AS*       9S        7S        4S',
    '         2         +KS*       JS        8S        5S',
    '         3         +HJ        QS        ??        ??',
    '                                 .',
    '              [3] SCORE BEFORE #2: Us: 120, Them: 40',
    '                                 .',
    '*Opts:,Players:4,Team:Y,GameVar:Aus,Aus:Y,CDj:42+1,Bid:Y,NT:Y,',
    'Mis:2,RB:N,BM:3S,G:500,D:3,N:Hugo-4(S1M2P2A1),',
    'W:Jingles-7(S3M3P3A3),E:Mavis,De:100,BotsEnd:True,',
    '                    50%,Linux 2048M,1280x1024Tr',
]


def saved_game_seeds():
    crlf = "\r\n".join(SAMPLE_GAME_LINES) + "\r\n\r\n"
    write("saved_game", "mid_trick.txt", crlf)
    write("saved_game", "line_feeds.txt", crlf.replace("\r\n", "\n"))
    write("saved_game", "quoted_reply.txt", "".join("> " + line + "\n" for line in SAMPLE_GAME_LINES))
    page = "<br>".join(line.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace(" ", "&nbsp;")
                       for line in SAMPLE_GAME_LINES)
    write("saved_game", "web_page.html", "<html><body><p>" + page + "</p></body></html>")
    scored = crlf.replace("3         +HJ        QS        ??        ??",
                          "3         +HJ*       QS        TS        6S")
    scored = scored.replace("[3] SCORE BEFORE #2: Us: 120, Them: 40",
                            "Alex and Hugo made 7 Spades.\r\n[3] SCORE BEFORE #2: Us: 120, Them: 40\r\n"
                            "SCORE AFTER: Us: 260, Them: 40")
    write("saved_game", "scored_hand.txt", scored)
    write("saved_game", "custom_online.txt",
          crlf[:crlf.index("*Opts:")] + "Custom Online: Players:4,Team:Y,GameVar:Aus,\r\n")
    write("saved_game", "old_options.txt",
          crlf[:crlf.index("*Opts:")] + "*Opts:; Players:4; W:Jingles-7(S3M3P3A3)\r\n; De:100; BotsEnd:True\r\n")
    write("saved_game", "card_twice.txt", crlf.replace("S) T 8 7", "S) T 8 A"))
    write("saved_game", "score_not_number.txt", crlf.replace("Us: 120", "Us: 1x0"))
    write("saved_game", "truncated.txt", crlf[: len(crlf) // 2])
    write("saved_game", "binary.txt", crlf[:200].encode() + bytes(range(256)))
    write("saved_game", "hand_written.txt",
          "my 500 hand\nHugo (Bid P)\nS) 10 8 7\nH) J 9 8\nC) 10 8\nD) 9 8\n"
          "Jingles (Bid P)    Mavis (Bid P)\n-------    -----\n"
          "S) Q J 9  S) 6 5 4\nH) K Q  H) 7 6 5\nC) A K Q  C) 7 6 5\nD) J 10  D) 7\n"
          "Alex (Bid 7S)\nS) H A K\nH) A 10\nC) J 9\nD) A K Q\nKitty: 6D, 5D, 4H\n")


# --- server replies -----------------------------------------------------------

def server_reply_seeds():
    write("server_reply", "ok.txt", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello")
    write("server_reply", "partial.txt",
          "HTTP/1.0 206 Partial Content\r\nContent-Range: bytes 100-199/200\r\n"
          "Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\n")
    write("server_reply", "chunked.txt",
          "5\r\nHello\r\n1a;x=y\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n")
    write("server_reply", "has_moved.txt", "<h1>Document has moved</h1><a href=\"http://new/f.zip\">here</a>")
    write("server_reply", "object_moved.txt", "<title>Object moved</title><a href=\"/f.zip\">here</a>")
    write("server_reply", "refresh.txt", "<meta http-equiv=\"refresh\" content=\"0; url=http://new/x\">")
    write("server_reply", "frame.txt", "<frame name=wsg_top src=\"/real/f.zip\">")
    write("server_reply", "pasv.txt", "227 Entering Passive Mode (127,0,0,1,195,80).\r\n")
    write("server_reply", "opening.txt", "150 Opening BINARY mode data connection for f (123 bytes).\r\n")
    write("server_reply", "ftp_url.txt", "ftp://me:secret@127.0.0.1:2121/pub/f.zip")
    write("server_reply", "http_url.txt", "http://host:8080/skins/Skin%20-%20Ocean.zip?from=VX")
    write("server_reply", "escape.txt", "http://host/..%2f..%2fetc%2fpasswd")


def main():
    # Some packages hold a name twice on purpose.
    warnings.filterwarnings("ignore", "Duplicate name")
    for target in ["skin_file", "key_file", "skin_package", "command_line", "find_file", "settings_file",
                   "option_string", "saved_game", "server_reply"]:
        shutil.rmtree(os.path.join(CORPUS, target), ignore_errors=True)
    skin_seeds()
    key_seeds()
    package_seeds()
    command_line_seeds()
    find_file_seeds()
    settings_seeds()
    option_seeds()
    saved_game_seeds()
    server_reply_seeds()


if __name__ == "__main__":
    main()
