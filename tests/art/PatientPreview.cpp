// patient_preview: assembles each patient from its part pictures the way the
// game places them, and writes PNGs for review (one row of states per picture
// set, plus overviews). The layout numbers are the game's own table
// (src/characters/PatientLayout.cpp); the picture sizes are read from the PNGs,
// so a picture of the wrong size shows up as a misplaced part.
//
//   patient_preview <resource root> <output dir>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/PatientLayout.h"

namespace {

using Surface = std::shared_ptr<cairo_surface_t>;

// Finds pictures by bare file name anywhere under the root and keeps them for the whole run. A
// Surface is shared between this cache and the nodes that draw it, and cairo frees it when the
// last holder lets go.
class Pictures {
  public:
    explicit Pictures(std::string root) : root_(std::move(root)) {}
    // Returns null for a picture that is missing or unreadable. Callers need no check of their
    // own: W and H give 0 for it and draw paints nothing.
    Surface get(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end())
            return it->second;
        Surface s;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            if (entry.path().filename() == name) {
                cairo_surface_t* raw = cairo_image_surface_create_from_png(entry.path().c_str());
                // Cairo reports a bad PNG through the status of the surface it returns, not
                // through a null pointer, so the status decides whether the picture is kept.
                if (cairo_surface_status(raw) == CAIRO_STATUS_SUCCESS) {
                    s.reset(raw, cairo_surface_destroy);
                } else {
                    cairo_surface_destroy(raw);
                }
                // The first file of that name ends the search, whether or not it could be read.
                break;
            }
        }
        if (!s)
            std::fprintf(stderr, "preview: missing %s\n", name.c_str());
        // Failures are stored too, so a missing picture is searched for and reported once, not at
        // each use.
        cache_[name] = s;
        return s;
    }

  private:
    std::string root_;
    std::map<std::string, Surface> cache_;
};

// A missing picture counts as 0 wide, so parts placed by its size move, but the preview is still
// drawn.
double W(const Surface& s) {
    return s ? cairo_image_surface_get_width(s.get()) : 0;
}
double H(const Surface& s) {
    return s ? cairo_image_surface_get_height(s.get()) : 0;
}

// A node of the little scene graph: picture (or plain white box), centre
// position in the parent's y-up space, rotation (clockwise degrees), scale.
struct Node {
    Surface pic;
    // Children are placed from the bottom left corner of this box, so the size matters even for a
    // node that paints nothing itself.
    double w = 0, h = 0;  // content size (picture size, or the box size)
    // Takes precedence over pic when both are set.
    bool whiteBox = false;
    double x = 0, y = 0, rot = 0, scale = 1;
    bool visible = true;
    // Pairs of z and child. The pointers own nothing; the nodes must live until draw returns.
    std::vector<std::pair<int, Node*>> children;
};

// Paints a node and its subtree: children with negative z, then the node itself, then the other
// children. An invisible node hides its whole subtree. The context must already be y-up, as the
// picture flip and the sense of rotation rely on it.
void draw(cairo_t* cr, const Node& n) {
    if (!n.visible)
        return;
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    // In a y-up space a positive cairo angle turns counter-clockwise, hence the minus for
    // clockwise degrees.
    cairo_rotate(cr, -n.rot * M_PI / 180.0);
    cairo_scale(cr, n.scale, n.scale);
    // Moves the origin from the centre to the bottom left corner, after rotation and scale so that
    // both act about the centre. A 100 x 60 node at (50, 30) covers 0 to 100 across and 0 to 60
    // up, and its children count from that corner.
    cairo_translate(cr, -n.w / 2, -n.h / 2);
    std::vector<std::pair<int, Node*>> kids = n.children;
    // The sort must be stable: children of equal z are painted in the order they were added, and
    // drawOn depends on that. It works on a copy because the node is const.
    std::stable_sort(kids.begin(), kids.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (auto& [z, c] : kids)
        if (z < 0)
            draw(cr, *c);
    if (n.whiteBox) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 0, 0, n.w, n.h);
        cairo_fill(cr);
    } else if (n.pic) {
        // PNG rows run downwards, so the picture is mirrored about its own height to stand upright
        // in y-up space. The inner save and restore keep that mirror away from the children drawn
        // next.
        cairo_save(cr);
        cairo_translate(cr, 0, n.h);
        cairo_scale(cr, 1, -1);
        cairo_set_source_surface(cr, n.pic.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    for (auto& [z, c] : kids)
        if (z >= 0)
            draw(cr, *c);
    cairo_restore(cr);
}

// One look of a patient: pics swaps part pictures, and the flags switch symptoms, treatments and
// poses on top of that.
struct State {
    std::string label;
    // Gets the default names and overwrites the ones that differ. Empty (nullptr) keeps all the
    // defaults.
    std::function<void(std::map<std::string, std::string>&)> pics;  // part -> picture
    bool xray = false, bump = false, rash = false, nose = false, redEyes = false, sty = false;
    // iceCold and iceBump show the same ice bag, in different places; iceCold wins if both are
    // set.
    bool healed = false, blink = false, wrapped = false, iceCold = false, iceBump = false;
};

// Builds and draws one picture set's character. The object can be reused for several states,
// because drawOn makes its nodes anew at each call.
class Patient {
  public:
    Patient(Pictures& pics, int set)
        : pics_(pics), set_(set), L_(PatientLayout::forPictureSet(set)) {}

    // Expects a y-up context with its origin at the screen's bottom left corner. It picks the part
    // names, creates and places the nodes, hangs them into a tree under ch and draws that tree
    // once. Most places derive from the body's size and the face's centre height Fy, so a change
    // to either moves many parts.
    void drawOn(cairo_t* cr, const State& st, double screenH) {
        std::map<std::string, std::string> p = defaults();
        if (st.pics)
            st.pics(p);
        // Drops the nodes of the previous call. The old tree pointed into them, but nothing uses
        // it after its draw.
        nodes_.clear();
        // The character node paints nothing. It borrows the body's size, so its children count
        // from the body's bottom left corner and its own position is the body's centre.
        Node& ch = node();
        Node& body = sprite(p["body"]);
        ch.w = body.w;
        ch.h = body.h;
        const double Wc = ch.w, Hc = ch.h;
        body.x = Wc / 2;
        body.y = Hc / 2;
        Node& face = sprite(p["face"]);
        const double Fw = face.w, Fh = face.h;
        face.x = Wc / 2;
        // The face's centre lies a little above the body's top. With a body 300 high, a face 240
        // high and a lift of 10 it is at 300 + 30 + 10 = 340.
        face.y = Hc + Fh / 8 + L_.faceLift;
        const double Fy = face.y;
        Node& mouth = sprite(p["mouth"]);
        mouth.x = Wc / 2 + L_.mouthX;
        mouth.y = Fy - mouth.h / 3 - L_.mouthY;
        Node& whites = node();
        // The whites are a plain box behind the face, visible only where the face picture is
        // see-through.
        whites.whiteBox = true;
        whites.w = 2 * Fw / 3;
        whites.h = L_.eyeWhitesHeight;
        whites.x = Wc / 2;
        whites.y = Fy - L_.eyeWhitesDrop;
        Node& lidL = sprite(p["lid"]);
        Node& lidR = sprite(p["lid"]);
        lidL.x = Wc / 2 - 75;
        lidR.x = Wc / 2 + L_.closedLidRight;
        // closedLidLeft sets the height of both lids, while closedLidRight above is the right
        // lid's sideways offset. A blink brings both lids down by 80.
        lidL.y = lidR.y = Fy + L_.closedLidLeft - (st.blink ? 80 : 0);
        Node& eyeL = sprite(p["eye"]);
        Node& eyeR = sprite(p["eye"]);
        // Each eye starts two eye widths from the middle, and a positive X offset brings it
        // inwards. With the middle at 200, eyes 30 wide and offsets of 10, they land at 200 - 60 +
        // 10 = 150 and 200 + 60 - 10 = 250.
        eyeL.x = Wc / 2 - 2 * eyeL.w + L_.eyeLeftX;
        eyeL.y = Fy - L_.eyeLeftY;
        eyeR.x = Wc / 2 + 2 * eyeR.w - L_.eyeRightX;
        eyeR.y = Fy - L_.eyeRightY;
        Node& browL = sprite(p["browL"]);
        Node& browR = sprite(p["browR"]);
        // Unlike the eyes, a positive brow offset moves the brow outwards. The height below is
        // also taken from the brow's width, not its height.
        browL.x = Wc / 2 - 4 * browL.w / 5 - L_.browLeftX;
        browL.y = Fy + 2 * browL.w / 3 - L_.browLeftY;
        browR.x = Wc / 2 + 4 * browR.w / 5 + L_.browRightX;
        browR.y = Fy + 2 * browR.w / 3 - L_.browRightY;
        // A healed patient's brows get half a turn, which puts them upside down. Both signs give
        // the same picture.
        if (st.healed && !st.xray) {
            browL.rot = -180;
            browR.rot = 180;
        }
        Node& hair = sprite(p["hair"]);
        hair.x = Wc / 2;
        hair.y = Fy + Fh / 4 + L_.hairLift;
        // Stays null for a row without long hair, so its picture is not even looked up and no
        // missing file is reported.
        Node* longHair = nullptr;
        if (L_.longHair) {
            longHair = &sprite(p["long"]);
            longHair->x = Wc / 2 + L_.longHairShift;
            longHair->y = Fy + Fh / 4 - 250;
        }
        // symptoms
        Node& nose = sprite("dia_injury11_1.png");
        nose.x = L_.sneezing.x;
        nose.y = L_.sneezing.y;
        nose.visible = st.nose;
        // As a child of the mouth, the nose symptom is placed from the mouth picture's corner and
        // moves with the mouth.
        mouth.children.push_back({0, &nose});
        // The picture depends on the patient's class, which is a field of the row and not the
        // picture set's number.
        Node& bump = sprite(L_.patientClass == 4 ? "dia_injury6_2.png" : "dia_injury6_1.png");
        bump.x = L_.swollen.x;
        bump.y = L_.swollen.y;
        bump.visible = st.bump;
        hair.children.push_back({1, &bump});  // over the hair, where the ice bag lands
        // For these two classes the face picture is laid a second time exactly over the first. It
        // uses the state's own face, and its z of 1 keeps it under the rashes at 3.
        if (L_.patientClass == 4 || L_.patientClass == 6) {
            Node& swollen = sprite(p["face"]);
            swollen.x = Fw / 2;
            swollen.y = Fh / 2;
            swollen.visible = !st.xray;
            face.children.push_back({1, &swollen});
        }
        const engine::Point rashes[3] = {L_.rash1, L_.rash2, L_.rash3};
        for (int s = 0; s < 3; ++s) {
            Node& rash = sprite("dia_injury8_1.png");
            rash.x = rashes[s].x;
            rash.y = rashes[s].y;
            rash.visible = st.rash;
            face.children.push_back({3, &rash});
        }
        Node& redL = sprite("dia_injury7_2.png");
        Node& redR = sprite("dia_injury7_2.png");
        redL.x = L_.bloodEyeLeft.x;
        redL.y = L_.bloodEyeLeft.y;
        redR.x = L_.bloodEyeRight.x;
        redR.y = L_.bloodEyeRight.y;
        redL.visible = redR.visible = st.redEyes;
        Node& sty = sprite(L_.patientClass == 4 ? "dia_injury9_4.png" : "dia_injury9_3.png");
        sty.x = L_.soreEyeRight.x;
        sty.y = L_.soreEyeRight.y;
        sty.visible = st.sty;
        Node& heart = sprite("dia_zoom_heart_1.png");
        // Scaling acts about the centre while heart.w stays the full width. For a heart 100 wide
        // the centre is 50 - 40 = 10 right of the middle, and the drawn heart is 50 wide.
        heart.scale = 0.5;
        heart.x = Wc / 2 + heart.w / 2 - 40;
        heart.y = 4 * Hc / 5 - L_.heartDrop;
        heart.visible = st.xray;
        Node& brokenL = sprite("dia_injury12_1.png");
        Node& brokenR = sprite("dia_injury12_2.png");
        // body.x and body.y are coordinates in ch, yet they also fit inside body, because body
        // fills ch exactly and both share one corner.
        brokenL.x = body.x + L_.castLeftShift;
        brokenR.x = body.x + L_.castRightShift;
        brokenL.y = brokenR.y = body.y;
        brokenL.visible = brokenR.visible = st.xray;
        body.children.push_back({0, &brokenL});
        body.children.push_back({0, &brokenR});
        // treatment covers and the ice bag (the world art's pictures)
        Node& faceCover = sprite("dia_img_Treat11_3_5.png");
        faceCover.x = L_.overlayFace.x;
        faceCover.y = L_.overlayFace.y;
        faceCover.visible = st.wrapped;
        // Hangs on the hair, not on the face, because the wrapped state hides the face and would
        // hide its children too.
        hair.children.push_back({2, &faceCover});
        Node& bodyCover = sprite("dia_img_Treat11_9_5.png");
        bodyCover.x = 200;
        bodyCover.y = L_.overlayBody.y;
        bodyCover.visible = st.wrapped;
        Node& ice = sprite("dia_img_Treat5_2.png");
        ice.visible = st.iceCold || st.iceBump;
        // On the hair for every patient: for a fever over the forehead, on a bump
        // right over it.
        if (st.iceCold) {
            ice.x = hair.w / 2;
            ice.y = hair.h / 2 + ice.h / 2 - 40 + 85;
        } else {
            ice.x = L_.swollen.x;
            ice.y = L_.swollen.y + 8;
        }
        hair.children.push_back({5, &ice});
        // These parts have no X-ray pictures in states(), so they are hidden. Face, body, hair and
        // mouth are swapped instead.
        if (st.xray) {
            browL.visible = browR.visible = whites.visible = lidL.visible = lidR.visible = false;
            eyeL.visible = eyeR.visible = false;
        }
        // The covers stay visible because they hang on the hair and on ch. The broken bones are
        // children of body and would vanish with it.
        if (st.wrapped) {
            face.visible = false;
            body.visible = false;
        }
        // children of the character, in the game's order of adding
        ch.children = {{0, &body},   {0, &bodyCover}, {3, &face},  {4, &mouth},
                       {0, &whites}, {2, &lidL},      {2, &lidR},  {1, &eyeL},
                       {1, &eyeR},   {4, &browL},     {4, &browR}, {4, &hair}};
        // A z of -1 puts the long hair behind the body and everything else.
        if (longHair)
            ch.children.push_back({-1, longHair});
        // Added after the whites at the same z, so the red marks lie on the white but under the
        // eyes at 1. The stye, at 1 and added after the eyes, lies over them and under the lids.
        ch.children.push_back({0, &redL});
        ch.children.push_back({0, &redR});
        ch.children.push_back({1, &sty});
        ch.children.push_back({0, &heart});
        ch.x = 240;
        // Normally the body's bottom is 5 below the screen's edge: 400 high gives min(800 - 200 -
        // 293, 195) = 195. On an 800 screen a body higher than 512 takes the other value, which
        // holds its top at 507: for 600 that is min(207, 295) = 207.
        ch.y = std::min(screenH - Hc / 2 - 293, Hc / 2 - 5);
        draw(cr, ch);
    }

  private:
    // The keys are the part names that the states' pics functions overwrite. For set 3 the body is
    // chara3_body1_1.png.
    std::map<std::string, std::string> defaults() const {
        const std::string n = "chara" + std::to_string(set_) + "_";
        return {{"body", n + "body1_1.png"},
                {"face", n + "face1_1.png"},
                {"mouth", n + "mouse1.png"},
                {"lid", n + "mabuta_1.png"},
                {"eye", n + "eye1_1.png"},
                {"browL", n + "eyeblowleft1_1.png"},
                {"browR", n + "eyeblowright1_1.png"},
                {"hair", n + "hair1_1.png"},
                {"long", n + "hair2_1.png"}};
    }
    // The reference stays valid while more nodes are added, since the vector moves only the
    // pointers and not the nodes. It ends with the next drawOn, which clears them.
    Node& node() {
        nodes_.push_back(std::make_unique<Node>());
        return *nodes_.back();
    }
    // A node whose content size is its picture's size, or 0 x 0 when the picture is missing.
    Node& sprite(const std::string& name) {
        Node& n = node();
        n.pic = pics_.get(name);
        n.w = W(n.pic);
        n.h = H(n.pic);
        return n;
    }

    // Held by reference, so the picture cache must outlive the patient.
    Pictures& pics_;
    int set_;
    const PatientLayout& L_;
    std::vector<std::unique_ptr<Node>> nodes_;
};

// Lists the states in a fixed order that callers address by index: main uses 0 for healthy and 7
// for X-ray. Insert new states at the end, or adjust those numbers. The functions capture the name
// prefix by value because they are called after this one has returned.
std::vector<State> states(int set) {
    const std::string n = "chara" + std::to_string(set) + "_";
    std::vector<State> s;
    s.push_back({"healthy", nullptr});
    s.push_back({"cold", [n](auto& p) {
                     p["mouth"] = n + "mouse2.png";
                     p["lid"] = n + "mabuta_2.png";
                 }});
    State fever{"fever + ice", [n](auto& p) {
                    p["face"] = n + "face4_1.png";
                    p["lid"] = n + "mabuta_4.png";
                }};
    fever.iceCold = true;
    s.push_back(fever);
    State skin{"bump rash nose", [n](auto& p) { p["lid"] = n + "mabuta_2.png"; }};
    skin.bump = skin.rash = skin.nose = true;
    s.push_back(skin);
    State eyes{"red eyes + stye", [n](auto& p) { p["lid"] = n + "mabuta_3.png"; }};
    eyes.redEyes = eyes.sty = true;
    s.push_back(eyes);
    s.push_back({"tummy germs", [n](auto& p) { p["face"] = n + "face3_1.png"; }});
    s.push_back({"chest germs", [n](auto& p) {
                     p["face"] = n + "face2_1.png";
                     p["mouth"] = n + "idle_mouse2_1_1.png";
                 }});
    State xray{"X-ray", [n](auto& p) {
                   p["face"] = n + "face1_2.png";
                   p["body"] = n + "body1_2.png";
                   p["hair"] = n + "hair1_2.png";
                   p["mouth"] = n + "mouse3.png";
                   // Set for every picture set, but drawOn reads it only for rows with long hair.
                   p["long"] = n + "hair2_2.png";
               }};
    xray.xray = true;
    s.push_back(xray);
    State healed{"healed", [n](auto& p) {
                     p["mouth"] = n + "anime_mouse4_1.png";
                     p["body"] = n + "body1_3.png";
                 }};
    healed.healed = true;
    s.push_back(healed);
    State blink{"blink", [n](auto& p) { p["mouth"] = n + "anime_mouse3_1.png"; }};
    blink.blink = true;
    s.push_back(blink);
    State bumpIce{"bump + ice", nullptr};
    bumpIce.bump = bumpIce.iceBump = true;
    s.push_back(bumpIce);
    // Every set wears set 7's hair picture here.
    State wrapped{"wrapped", [](auto& p) { p["hair"] = "chara7_hair1_1.png"; }};
    wrapped.wrapped = true;
    s.push_back(wrapped);
    return s;
}

// Needs an unflipped context, as in a y-up one the letters would be mirrored. (x, y) is the left
// end of the baseline.
void label(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// One screen (480 x screenH, y up) with the patient in a given state, at (ox, oy) top-left.
void screen(cairo_t* cr, Patient& patient, const State& st, double ox, double oy, double screenH) {
    cairo_save(cr);
    // Without the clip, parts that reach past the screen would run into the neighbouring cell.
    cairo_rectangle(cr, ox, oy, 480, screenH);
    cairo_clip(cr);
    if (st.xray) {
        cairo_set_source_rgb(cr, 0.05, 0.1, 0.25);
    } else {
        cairo_set_source_rgb(cr, 0.98, 0.93, 0.84);
    }
    cairo_paint(cr);
    // Puts the origin at the screen's bottom left and turns y upwards, the space drawOn works in.
    cairo_translate(cr, ox, oy + screenH);
    cairo_scale(cr, 1, -1);
    patient.drawOn(cr, st, screenH);
    // Undoes both flip and clip before the frame and label, since the label lies below the clipped
    // area.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    // The half unit offsets keep the 1 wide line wholly inside the 480 x screenH screen.
    cairo_rectangle(cr, ox + 0.5, oy + 0.5, 479, screenH - 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, st.label, ox + 8, oy + screenH + 26);
}

// Writes one PNG with a cell for each pair of set and state, all states of a set side by side.
// Indices in stateIdx must be valid for states(), as they are not checked. The result tells only
// whether the PNG was written; missing pictures just show up on stderr.
bool writeRow(Pictures& pics, const std::vector<int>& sets, const std::vector<int>& stateIdx,
              const std::string& file, double scale) {
    const double screenH = 800;
    const int cols = static_cast<int>(sets.size() * stateIdx.size());
    // Leaves a gap of 10 beside each screen and a strip of 40 below it for the label. Twelve
    // states at scale 0.5 make a picture of 12 x 490 x 0.5 = 2940 by 420 pixels.
    const double cellW = 490, cellH = screenH + 40;
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(cols * cellW * scale),
                                   static_cast<int>(cellH * scale));
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    int col = 0;
    for (int set : sets) {
        Patient patient(pics, set);
        auto all = states(set);
        for (int idx : stateIdx) {
            // Copied so that the set's number can be put into the label.
            State st = all[idx];
            st.label = "set " + std::to_string(set) + ": " + st.label;
            screen(cr, patient, st, col * cellW, 0, screenH);
            ++col;
        }
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(out, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok;
}

// ---- zoom views --------------------------------------------------------

struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int w, int h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    // Ends the canvas: the context and surface are freed here and nowhere else, so call it once
    // and draw nothing afterwards.
    bool save(const std::string& file) {
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return ok;
    }
};

// Draws a picture centred at (x, y) in a y-up space whose origin is the
// current cairo origin (call inside a flipped transform).
void put(cairo_t* cr, Pictures& pics, const std::string& name, double x, double y, double rot = 0) {
    Node n;
    n.pic = pics.get(name);
    n.w = W(n.pic);
    n.h = H(n.pic);
    n.x = x;
    n.y = y;
    n.rot = rot;
    draw(cr, n);
}

// A 480 x h screen at (ox, oy) with a y-up transform; the caller draws.
template <typename F>
void zoomScreen(cairo_t* cr, double ox, double oy, double h, const std::string& text, F&& body) {
    cairo_save(cr);
    cairo_rectangle(cr, ox, oy, 480, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.85, 0.9, 0.95);
    cairo_paint(cr);
    cairo_translate(cr, ox, oy + h);
    cairo_scale(cr, 1, -1);
    // The drawing runs inside the clip and the flip, so it can use plain screen coordinates and
    // cannot spill into the next cell.
    body(cr);
    cairo_restore(cr);
    label(cr, text, ox + 8, oy + h + 26);
}

// Eye view of the patient of picture set `set`: white screen, pupils (and
// marks) behind the zoomed face, as the zoom layer adds them.
void eyeView(cairo_t* cr, Pictures& pics, int set, const std::string& face, bool red, bool sty,
             double gaze) {
    const PatientLayout& row = PatientLayout::forPictureSet(set);
    const double h = 800;
    // Paint fills only the current clip, which here is the one screen set up by zoomScreen.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const std::string pupil = "chara" + std::to_string(set) + "_eye1_2.png";
    const double e = H(pics.get(pupil));
    // The left pupil counts from the screen's left side and middle height: a pupil 100 high with y
    // 20 gives 400 - 50 + 20 = 370. The right one counts from the right side, and its y is a drop
    // below the left one.
    const double lx = row.pupilLeft.x, ly = h / 2 - e / 2 + row.pupilLeft.y;
    const double rx = 480 - row.pupilRight.x, ry = ly - row.pupilRight.y;
    // The marks sit at the resting places, before the gaze is added, and are drawn first so that
    // the pupils cover them.
    if (red) {
        put(cr, pics, "dia_injury7_1.png", lx, ly);
        put(cr, pics, "dia_injury7_1.png", rx, ry);
    }
    // gaze is an angle in radians that moves both pupils 15 units from rest. 0 looks straight
    // right in the picture, 0.8 moves them about 10 right and 11 up, and -1.6 almost straight
    // down.
    put(cr, pics, pupil, lx + 15 * std::cos(gaze), ly + 15 * std::sin(gaze));
    put(cr, pics, pupil, rx + 15 * std::cos(gaze), ry + 15 * std::sin(gaze));
    if (sty)
        put(cr, pics, "dia_injury9_1.png", rx, h / 2 + row.styeLift);
    // Drawn last, so pupils and marks show only through the clear parts of the face picture.
    put(cr, pics, face, 240, h / 2);
}

void mouthView(cairo_t* cr, Pictures& pics, int set, bool xray, bool upper) {
    const double h = 800;
    const std::string n = "chara" + std::to_string(set) + "_";
    // The X-ray view uses set 1's picture for every set.
    Surface bg = pics.get(xray ? "chara1_mousetop_2.png" : n + "mousetop_1.png");
    put(cr, pics, xray ? "chara1_mousetop_2.png" : n + "mousetop_1.png", 240, h - H(bg) / 2);
    const std::string m = xray ? "dia1_zoom_mouse_2.png" : "dia1_zoom_mouse_1.png";
    Surface ms = pics.get(m);
    const double zw = W(ms), zh = H(ms);
    // Leaves the mouth picture's top 51.5 below the screen's top. At 600 high its centre is 800 -
    // 300 - 51.5 = 448.5 and its top 748.5.
    const double cx = 240, cy = h - zh + zh / 2 - 51.5;
    put(cr, pics, m, cx, cy);
    const double ox = cx - zw / 2, oy = cy - zh / 2;
    // Germ places counted from the mouth picture's bottom left corner. The first row lies below
    // the picture's middle, the second above it, and upper picks between them.
    const double pts[2][3][2] = {
        {{120, zh / 2 - 50}, {zw / 2 - 20, zh / 2 - 180}, {zw / 2 + 150, zh / 2 - 100}},
        {{120, zh / 2 + 100}, {zw / 2 - 20, zh / 2 + 230}, {zw / 2 + 150, zh / 2 + 150}}};
    for (auto& pt : pts[upper ? 1 : 0])
        put(cr, pics, "dia_Germs4_1.png", ox + pt[0], oy + pt[1]);
}

struct Injury {
    const char* pic;
    // Works out the injury's centre from the arm's size (W, H) and the injury picture's own size
    // (iw, ih). Inside these functions W and H are numbers that hide the helpers of the same
    // names.
    std::function<void(double W, double H, double iw, double ih, double& x, double& y)> at;
};

// The arm picture (full height, not cropped by a screen) with every injury of
// one arm list on it, and the five splinter places.
void armSheet(cairo_t* cr, Pictures& pics, const std::string& arm, bool right, bool xray) {
    Surface a = pics.get(arm);
    const double Wa = W(a), Ha = H(a);
    // With its bottom left corner at the origin, the arm's own coordinates are the drawing's
    // coordinates, so the places below need no shift.
    put(cr, pics, arm, Wa / 2, Ha / 2);
    std::vector<Injury> list;
    if (right) {
        // Places on the right arm are mostly left of its middle. On an arm 400 x 900 the first
        // injury, 60 wide, is centred at 200 - 30 + 22 = 192 and 300.
        list = {{"dia_injury1_1.png",
                 [](double W, double H, double iw, double, double& x, double& y) {
                     x = W / 2 - iw / 2 + 22;
                     y = H / 3;
                 }},
                {"dia_injury1_1.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 - iw - 3;
                     y = H - ih / 2 - 35;
                 }},
                {"dia_injury2_2.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 - iw / 4 + 17;
                     y = H / 3 + ih / 4 - 16;
                 }},
                {"dia_injury3_3.png",
                 [](double W, double H, double, double, double& x, double& y) {
                     x = W / 2;
                     y = H / 4 - 32;
                 }},
                {"dia_injury3_1.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 - iw / 3 - 2;
                     y = H / 2 + ih + 85;
                 }},
                {"dia_injury5_1.png",
                 [](double W, double H, double iw, double, double& x, double& y) {
                     x = W / 2 - iw / 2 + 22;
                     y = H / 2 + 14;
                 }},
                {"dia_injury5_1.png",
                 [](double W, double H, double iw, double, double& x, double& y) {
                     x = W / 2 - iw / 2;
                     y = H - 186;
                 }},
                {"dia_zoom_rightarm_4.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 - iw / 4 + 7;
                     y = H / 3 + 2 * ih / 3 - 41;
                 }}};
    } else {
        // Here the injury's width is added, not taken away, so most places lie right of the
        // middle. The same 400 x 900 arm gives 200 + 30 - 14 = 216 and 300 - 45 = 255 for the
        // first.
        list = {{"dia_injury1_1.png",
                 [](double W, double H, double iw, double, double& x, double& y) {
                     x = W / 2 + iw / 2 - 14;
                     y = H / 3 - 45;
                 }},
                {"dia_injury1_1.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 + iw - 14;
                     y = H - ih - 50;
                 }},
                {"dia_injury2_1.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 + iw / 4 - 20;
                     y = H / 3 + ih / 3 - 30;
                 }},
                {"dia_injury3_4.png",
                 [](double W, double H, double, double, double& x, double& y) {
                     x = W / 2 - 5;
                     y = H / 4 - 32;
                 }},
                {"dia_injury3_2.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 + iw / 3 + 6;
                     y = H - ih - 50;
                 }},
                {"dia_injury5_1.png",
                 [](double W, double H, double iw, double, double& x, double& y) {
                     x = W / 2 + iw - 14;
                     y = H / 2 - 50;
                 }},
                {"dia_injury5_1.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 + iw + 6;
                     y = H - ih - 50;
                 }},
                {"dia_zoom_leftarm_4.png",
                 [](double W, double H, double iw, double ih, double& x, double& y) {
                     x = W / 2 + iw / 8 - 14;
                     y = H / 3 + 2 * ih / 3 - 50;
                 }}};
    }
    // The X-ray arm shows the splinters alone.
    if (!xray) {
        for (auto& inj : list) {
            Surface s = pics.get(inj.pic);
            double x = 0, y = 0;
            inj.at(Wa, Ha, W(s), H(s), x, y);
            put(cr, pics, inj.pic, x, y);
        }
    }
    Surface o = pics.get("dia_injury4_2.png");
    Surface sp = pics.get("dia_injury4_1.png");
    const double ow = W(o), oh = H(o);
    // Filled by exactly one of the four branches below, chosen by arm and by X-ray. Each copies 10
    // numbers, five pairs of x and y.
    double O[5][2];
    if (right && !xray) {
        double t[5][2] = {{Wa / 5 + 10, Ha / 3 - 20},
                          {2 * Wa / 5 - ow / 2 + 15, Ha / 4 - 30},
                          {2 * Wa / 5 + ow / 3, Ha / 4 - 45},
                          {2 * Wa / 5 + ow, Ha / 4 - oh / 4 - 20},
                          {3 * Wa / 5 - 5, Ha / 4 - 5}};
        std::copy(&t[0][0], &t[0][0] + 10, &O[0][0]);
    } else if (right) {
        // Against the plain right arm, the first three places move by (-10, +10) and the last two
        // by (-5, +15).
        double t[5][2] = {{Wa / 5, Ha / 3 - 10},
                          {2 * Wa / 5 - ow / 2 + 5, Ha / 4 - 20},
                          {2 * Wa / 5 + ow / 3 - 10, Ha / 4 - 35},
                          {2 * Wa / 5 + ow - 5, Ha / 4 - oh / 4 - 5},
                          {3 * Wa / 5 - 10, Ha / 4 + 10}};
        std::copy(&t[0][0], &t[0][0] + 10, &O[0][0]);
    } else if (!xray) {
        double t[5][2] = {{2 * Wa / 5 - ow / 4 - 14, Ha / 4 - 5},
                          {2 * Wa / 5 + 1, Ha / 4 - oh / 4 - 15},
                          {3 * Wa / 5 - ow / 2 - 24, Ha / 4 - 45},
                          {3 * Wa / 5 - 14, Ha / 4 - 35},
                          {4 * Wa / 5 - ow / 2 - 9, Ha / 3 - 15}};
        std::copy(&t[0][0], &t[0][0] + 10, &O[0][0]);
    } else {
        // Each place is the plain left arm's moved by (+10, +15).
        double t[5][2] = {{2 * Wa / 5 - ow / 4 - 4, Ha / 4 + 10},
                          {2 * Wa / 5 + 11, Ha / 4 - oh / 4},
                          {3 * Wa / 5 - ow / 2 - 14, Ha / 4 - 30},
                          {3 * Wa / 5 - 4, Ha / 4 - 20},
                          {4 * Wa / 5 - ow / 2 + 1, Ha / 3}};
        std::copy(&t[0][0], &t[0][0] + 10, &O[0][0]);
    }
    for (auto& p : O) {
        if (!xray)
            put(cr, pics, "dia_injury4_2.png", p[0], p[1]);
        // On plain skin the splinter is moved 1/32 of its size left and up against the picture
        // under it: 2 units for one 64 wide. The X-ray leaves out both that picture and the shift.
        put(cr, pics, "dia_injury4_1.png", p[0] - (xray ? 0 : W(sp) / 32),
            p[1] + (xray ? 0 : H(sp) / 32));
    }
}

// The body zoom as a whole picture, with every germ group, the heart, the
// constipation marks and the first four flush sectors.
void bodySheet(cairo_t* cr, Pictures& pics, bool xray, bool flush) {
    const std::string front = xray ? "dia_zoom_int_2.png" : "dia_zoom_int_1.png";
    const std::string inside = xray ? "dia_zoom_int_4.png" : "dia_zoom_int_3.png";
    Surface f = pics.get(front);
    const double Wb = W(f), Hb = H(f);
    // The body view's background, inside the zoom with its bottom on the zoom's.
    put(cr, pics, inside, Wb / 2, H(pics.get(inside)) / 2);
    // Painted between the inside and the front picture, so the water shows only where the front is
    // see-through.
    if (flush) {
        // Each row is width, length and clockwise degrees. The bar hangs down from the pivot (230,
        // 320) before it is turned, so 15 swings it slightly left, 95 points it almost straight
        // left and 165 nearly up.
        const double sectors[4][3] = {
            {80, 500, 15}, {105, 500, 35}, {200, 500, 95}, {155, 500, 165}};
        for (auto& s : sectors) {
            cairo_save(cr);
            cairo_translate(cr, 230, 320);
            cairo_rotate(cr, -s[2] * M_PI / 180.0);
            cairo_rectangle(cr, 0, -s[1], s[0], s[1]);
            cairo_set_source_rgb(cr, 0, 0.8, 1);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    put(cr, pics, front, Wb / 2, Hb / 2);
    Surface g = pics.get("dia_Germs1_1.png");
    // The first germ's size also spaces the other two kinds, so changing that picture moves all
    // the groups.
    const double gw = W(g), gh = H(g);
    for (double x : {Wb / 3, Wb / 2, 2 * Wb / 3})
        put(cr, pics, "dia_Germs1_1.png", x, 5 * Hb / 8 + gh / 5 - gh);
    put(cr, pics, "dia_Germs2_1.png", Wb / 3 - gw / 2, Hb / 4 + gh / 3);
    put(cr, pics, "dia_Germs2_1.png", Wb / 2, Hb / 2 - gh);
    put(cr, pics, "dia_Germs2_1.png", 2 * Wb / 3 + 2 * gw, Hb / 4 + gh / 3);
    put(cr, pics, "dia_Germs3_1.png", Wb / 3 - gw / 2, 3 * Hb / 4 + 2 * gh);
    put(cr, pics, "dia_Germs3_1.png", Wb / 2 - 2 * gw, 4 * Hb / 5 - gh);
    put(cr, pics, "dia_Germs3_1.png", 2 * Wb / 3 + 1.5 * gw, 4 * Hb / 5 - gh);
    Surface ht = pics.get("dia_zoom_heart_1.png");
    // Half its width is added so that the heart's left edge stands on the body's middle. It is
    // drawn at full size here, not at the half size of the whole patient.
    put(cr, pics, "dia_zoom_heart_1.png", Wb / 2 + W(ht) / 2, 4 * Hb / 5 + 10);
    Surface d = pics.get("dia_zoom_int_dis4_1.png");
    const double dw = W(d), dh = H(d);
    // The three marks step down by one picture height each and drift left as they go.
    put(cr, pics, "dia_zoom_int_dis4_1.png", 5 * Wb / 6 - dw / 4, Hb / 6 + dh / 2);
    put(cr, pics, "dia_zoom_int_dis4_1.png", 5 * Wb / 6 - dw / 2, Hb / 6 - dh / 2);
    put(cr, pics, "dia_zoom_int_dis4_1.png", 5 * Wb / 6 - dw, Hb / 6 - 1.5 * dh);
}

bool writeZoom(Pictures& pics, int set, const std::string& file) {
    const double cellW = 490, h = 800;
    // Must match the number of cell calls below, because the canvas width is fixed before they
    // run. Seven cells at half size give 1715 x 420 pixels.
    const int cols = 7;
    Canvas c(static_cast<int>(cols * cellW / 2), static_cast<int>((h + 40) / 2));
    cairo_scale(c.cr, 0.5, 0.5);
    const std::string n = "chara" + std::to_string(set) + "_";
    int col = 0;
    auto cell = [&](const std::string& text, auto&& f) {
        // Each call takes the next column, so the order of the calls is the order in the picture.
        zoomScreen(c.cr, col++ * cellW, 0, h, "set " + std::to_string(set) + ": " + text, f);
    };
    cell("eyes",
         [&](cairo_t* cr) { eyeView(cr, pics, set, n + "zoom_eye1_1.png", false, false, 0.8); });
    cell("red eyes",
         [&](cairo_t* cr) { eyeView(cr, pics, set, n + "zoom_eye1_1.png", true, false, 3.5); });
    cell("stye",
         [&](cairo_t* cr) { eyeView(cr, pics, set, n + "zoom_eye1_1.png", false, true, -1.6); });
    cell("fever eyes",
         [&](cairo_t* cr) { eyeView(cr, pics, set, n + "zoom_eye4_1.png", false, false, 0); });
    cell("eyes X-ray",
         [&](cairo_t* cr) { eyeView(cr, pics, set, n + "zoom_eye6_1.png", false, false, 0); });
    cell("mouth, upper germs", [&](cairo_t* cr) { mouthView(cr, pics, set, false, true); });
    cell("mouth X-ray, lower", [&](cairo_t* cr) { mouthView(cr, pics, set, true, false); });
    return c.save(file);
}

bool writeArmsAndBody(Pictures& pics, int set, const std::string& file) {
    const std::string n = "chara" + std::to_string(set) + "_";
    // Six panels of 490 units, drawn at half size.
    Canvas c(6 * 245, 610);
    cairo_scale(c.cr, 0.5, 0.5);
    struct Panel {
        std::string text;
        std::function<void(cairo_t*)> f;
        double h;
    };
    // The functions refer to this function's variables, so they must be run before it returns.
    // Both X-ray arms come from set 1 whatever set is asked for.
    std::vector<Panel> panels = {
        {"right arm list",
         [&](cairo_t* cr) { armSheet(cr, pics, n + "zoom_rightarm_1.png", true, false); }, 1100},
        {"left arm list",
         [&](cairo_t* cr) { armSheet(cr, pics, n + "zoom_leftarm_1.png", false, false); }, 1100},
        {"right, X-ray broken",
         [&](cairo_t* cr) { armSheet(cr, pics, "chara1_zoom_rightarm_3.png", true, true); }, 1100},
        {"left, X-ray broken",
         [&](cairo_t* cr) { armSheet(cr, pics, "chara1_zoom_leftarm_3.png", false, true); }, 1100},
        {"body, flushing", [&](cairo_t* cr) { bodySheet(cr, pics, false, true); }, 1200},
        {"body X-ray", [&](cairo_t* cr) { bodySheet(cr, pics, true, false); }, 1200}};
    double x = 0;
    for (auto& p : panels) {
        cairo_save(c.cr);
        cairo_rectangle(c.cr, x, 0, 480, p.h);
        cairo_clip(c.cr);
        cairo_set_source_rgb(c.cr, 0.85, 0.9, 0.95);
        cairo_paint(c.cr);
        // The picture stands on the line p.h below the top, and whatever rises above the canvas
        // top or passes 480 in width is clipped.
        cairo_translate(c.cr, x, p.h);
        cairo_scale(c.cr, 1, -1);
        p.f(c.cr);
        cairo_restore(c.cr);
        label(c.cr, p.text, x + 8, 1200 + 26);
        x += 490;
    }
    return c.save(file);
}

}  // namespace

// Returns 2 for wrong arguments, 1 if any PNG could not be written and 0 otherwise. Missing part
// pictures do not change the result.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: patient_preview <resource root> <output dir>\n");
        return 2;
    }
    // One cache serves all the sheets, so each part picture is looked up and read once.
    Pictures pics(argv[1]);
    const std::string out = argv[2];
    std::filesystem::create_directories(out);
    bool ok = true;
    std::vector<int> allStates;
    // The number of states is the same for each set, so set 1 can stand for them all.
    for (int s = 0; s < static_cast<int>(states(1).size()); ++s)
        allStates.push_back(s);
    for (int set = 1; set <= 7; ++set) {
        // &= does not short-circuit, so a failed sheet is remembered and the rest are still
        // written.
        ok &=
            writeRow(pics, {set}, allStates, out + "/patient" + std::to_string(set) + ".png", 0.5);
    }
    for (int set = 1; set <= 7; ++set) {
        ok &= writeZoom(pics, set, out + "/zoom" + std::to_string(set) + ".png");
    }
    ok &= writeArmsAndBody(pics, 1, out + "/arms_body1.png");
    ok &= writeArmsAndBody(pics, 7, out + "/arms_body7.png");
    ok &= writeRow(pics, {1, 2, 3, 4, 5, 6, 7}, {0}, out + "/all_healthy.png", 0.5);
    // 7 is the X-ray's place in the list from states().
    ok &= writeRow(pics, {1, 2, 3, 4, 5, 6, 7}, {7}, out + "/all_xray.png", 0.5);
    return ok ? 0 : 1;
}
