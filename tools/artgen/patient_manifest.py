#!/usr/bin/env python3
"""Writes the "# ==== patients ====" section of manifest.txt.

The patient pictures are regular (seven picture sets times the same list of
parts), so their manifest lines are generated here instead of typed by hand.
Run it after changing the list below; it rewrites only the patients section
and leaves the rest of the file as it is. --only-existing comments out lines
whose source svg does not exist yet.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "manifest.txt")
START = "# ==== patients ===="
END = "# ==== world ===="

L = "palette=patient_layout"
X = "palette=xray,patient_layout"

# (name after "chara<N>_", source svg, parameters)
PARTS = [
    ("body1_1", "patient/body.svg", f"{L} look=clothes pose=down"),
    ("body1_2", "patient/body.svg", f"{X} look=xray pose=down"),
    ("body1_3", "patient/body.svg", f"{L} look=clothes pose=up"),
    ("body1_4", "patient/body.svg", f"{X} look=xray pose=up"),
    ("face1_1", "patient/face.svg", f"{L} face_look=none"),
    ("face2_1", "patient/face.svg", f"{L} face_look=lung"),
    ("face3_1", "patient/face.svg", f"{L} face_look=gut"),
    ("face4_1", "patient/face.svg", f"{L} face_look=fever"),
    ("face1_2", "patient/face_xray.svg", L),
    ("mouse1", "patient/mouth.svg", f"{L} shape=smile"),
    ("mouse2", "patient/mouth.svg", f"{L} shape=sick"),
    ("mouse3", "patient/mouth.svg", f"{L} shape=xray_closed nose=xray"),
    ("idle_mouse1_2_1", "patient/mouth.svg", f"{L} shape=cough"),
    ("idle_mouse2_1_1", "patient/mouth.svg", f"{L} shape=open"),
    ("idle_mouse2_2_1", "patient/mouth.svg", f"{L} shape=open_sick"),
    ("idle_mouse2_3_1", "patient/mouth.svg", f"{L} shape=xray_open nose=xray"),
    ("anime_mouse2_1", "patient/mouth.svg", f"{L} shape=gulp"),
    ("anime_mouse2_3", "patient/mouth.svg", f"{L} shape=xray_closed nose=xray"),
    ("anime_mouse3_1", "patient/mouth.svg", f"{L} shape=yuck"),
    ("anime_mouse3_3", "patient/mouth.svg", f"{L} shape=xray_open nose=xray"),
    ("anime_mouse4_1", "patient/mouth.svg", f"{L} shape=happy"),
    ("anime_mouse4_3", "patient/mouth.svg", f"{L} shape=xray_wide nose=xray"),
    ("mabuta_1", "patient/eyelid.svg", f"{L} droop=0 edges=all"),
    ("mabuta_2", "patient/eyelid.svg", f"{L} droop=30 lid_tint={{{{skin_dark}}}} edges=all"),
    ("mabuta_3", "patient/eyelid.svg", f"{L} droop=4 lid_tint={{{{eye_red}}}} edges=all"),
    ("mabuta_4", "patient/eyelid.svg", f"{L} droop=24 lid_tint={{{{fever_red}}}} edges=all"),
    ("eye1_1", "patient/eye.svg", f"{L} edges=all"),
    ("eye1_2", "patient/eye.svg", f"{L} scale=2.1 edges=all"),
    ("eyeblowleft1_1", "patient/brow.svg", f"{L} side=1"),
    ("eyeblowright1_1", "patient/brow.svg", f"{L} side=-1"),
    ("hair1_1", "patient/hair.svg", f"{L} edges=bottom"),
    ("hair1_2", "patient/hair.svg", f"{X} edges=bottom"),
    ("hair2_1", "patient/hair_long.svg", f"{L} edges=top"),
    ("hair2_2", "patient/hair_long.svg", f"{X} edges=top"),
    ("zoom_eye1_1", "patient/zoom_eye.svg", f"{L} eye_look=normal edges=all"),
    ("zoom_eye4_1", "patient/zoom_eye.svg", f"{L} eye_look=fever edges=all"),
    ("zoom_eye6_1", "patient/zoom_eye_xray.svg", f"{L} edges=all"),
    ("mousetop_1", "patient/mousetop.svg", f"{L} edges=all"),
    ("mousetop_2", "patient/mousetop.svg", f"{X} top_look=xray edges=all"),
    ("zoom_rightarm_1", "patient/zoom_arm.svg", f"{L} side=-1 look=skin edges=top"),
    ("zoom_rightarm_2", "patient/zoom_arm.svg", f"{X} side=-1 look=xray crack=0 edges=top"),
    ("zoom_rightarm_3", "patient/zoom_arm.svg", f"{X} side=-1 look=xray crack=1 edges=top"),
    ("zoom_leftarm_1", "patient/zoom_arm.svg", f"{L} side=1 look=skin edges=top"),
    ("zoom_leftarm_2", "patient/zoom_arm.svg", f"{X} side=1 look=xray crack=0 edges=top"),
    ("zoom_leftarm_3", "patient/zoom_arm.svg", f"{X} side=1 look=xray crack=1 edges=top"),
    ("pinset_skin_1", "patient/pinch_skin.svg", f"{L} near=0"),
    ("pinset_skin2_1", "patient/pinch_skin.svg", f"{L} near=1"),
    ("pinset_skin_black", "patient/pinch_skin.svg", f"{X} near=0"),
    ("pinset_skin_black2", "patient/pinch_skin.svg", f"{X} near=1"),
]

# Pictures shared by every patient: zoomed mouth and body, heart, broken-arm
# marks of the arm view, constipation mark.
EVENT = "images-mdpi/chara1/img_event0"
SHARED = [
    (EVENT, "dia1_zoom_mouse_1", "patient/zoom_mouth.svg", "palette=patient_layout set=1 edges=top,left,right"),
    (EVENT, "dia1_zoom_mouse_2", "patient/zoom_mouth.svg", "palette=xray_mouth,xray,patient_layout set=1 edges=top,left,right"),
    (EVENT, "dia_zoom_int_1", "patient/zoom_body.svg", "layer=front look=normal edges=all"),
    (EVENT, "dia_zoom_int_2", "patient/zoom_body.svg", "layer=front look=xray edges=all"),
    (EVENT, "dia_zoom_heart_1", "patient/heart.svg", ""),
    (EVENT, "dia_zoom_int_dis4_1", "disease/constipation.svg", ""),
    (EVENT, "dia_zoom_rightarm_4", "disease/broken_arm_zoom.svg", "side=1"),
    (EVENT, "dia_zoom_leftarm_4", "disease/broken_arm_zoom.svg", "side=-1"),
]

DIS = "images-mdpi/disease"
DISEASE = [
    ("dia_injury1_1", "disease/cut.svg", ""),
    ("dia_injury2_1", "disease/sprain.svg", "side=-1"),
    ("dia_injury2_2", "disease/sprain.svg", "side=1"),
    ("dia_injury3_1", "disease/burn.svg", "variant=1"),
    ("dia_injury3_2", "disease/burn.svg", "variant=2"),
    ("dia_injury3_3", "disease/burn.svg", "variant=3"),
    ("dia_injury3_4", "disease/burn.svg", "variant=4"),
    ("dia_injury4_1", "disease/splinter.svg", ""),
    ("dia_injury4_2", "disease/splinter_skin.svg", ""),
    ("dia_injury5_1", "disease/bite.svg", ""),
    ("dia_injury6_1", "disease/bump.svg", "big=0"),
    ("dia_injury6_2", "disease/bump.svg", "big=1"),
    ("dia_injury7_1", "disease/red_eye.svg", "zoom=1"),
    ("dia_injury7_2", "disease/red_eye.svg", "zoom=0 edges=left,bottom"),
    ("dia_injury8_1", "disease/rash.svg", ""),
    ("dia_injury9_1", "disease/stye.svg", "zoom=1"),
    ("dia_injury9_3", "disease/stye.svg", "zoom=0"),
    ("dia_injury9_4", "disease/stye.svg", "zoom=0 big=1"),
    ("dia_injury11_1", "disease/nosebleed.svg", ""),
    ("dia_injury12_1", "disease/broken_arm_room.svg", "side=-1"),
    ("dia_injury12_2", "disease/broken_arm_room.svg", "side=1"),
]
GERMS = {1: ("stomach", 104), 2: ("gut", 104), 3: ("lung", 104), 4: ("mouth", 100)}


def set_dir(n):
    return "images-mdpi/chara1" if n == 1 else f"images-mdpi/chara1/chara{n}"


SKIP_MISSING = "--only-existing" in sys.argv


def line(path, src, params):
    text = f"{path:<58} {src:<32} {params}".rstrip()
    if SKIP_MISSING and not os.path.exists(os.path.join(HERE, "svg", src)):
        return "# (source not drawn yet) " + text
    return text


def section():
    out = [START,
           "# Generated by tools/artgen/patient_manifest.py (edit the list there). Names owned here:",
           "# chara<N>_*, dia_injury*, dia_Germs*, dia_zoom_*, dia1_zoom_mouse_*.", ""]
    for n in range(1, 8):
        out.append(f"# picture set {n}")
        for name, src, params in PARTS:
            out.append(line(f"{set_dir(n)}/chara{n}_{name}.png", src, f"set={n} {params}"))
        out.append("")
    out.append("# shared zoom pictures")
    for d, name, src, params in SHARED:
        out.append(line(f"{d}/{name}.png", src, params))
    out.append("")
    out.append("# disease marks and germs")
    for name, src, params in DISEASE:
        out.append(line(f"{DIS}/{name}.png", src, params))
    for g, (kind, size) in GERMS.items():
        for frame in (1, 2, 3):
            out.append(line(f"{DIS}/dia_Germs{g}_{frame}.png", "disease/germ.svg",
                            f"kind={kind} frame={frame} size={size}"))
    out.append("")
    return "\n".join(out) + "\n"


def main():
    text = open(MANIFEST).read()
    start = text.index(START)
    end = text.index(END)
    new = text[:start] + section() + text[end:]
    with open(MANIFEST, "w") as f:
        f.write(new)


if __name__ == "__main__":
    main()
