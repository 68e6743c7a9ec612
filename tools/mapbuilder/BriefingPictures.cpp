#include "tools/mapbuilder/BriefingPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/mapbuilder/MasterTables.h"

namespace {

const int kWidth = 216, kHeight = 160;
const int kHorizon = 50;           // the screen row of the horizon
const double kFocal = 120;         // pixels: how wide the view is
const double kEyeHeight = 3;       // cells above the ground
const double kFarthest = 90;       // cells: beyond this the ground is haze

struct Rgb {
    int r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
            static_cast<int>(a.b + (b.b - a.b) * t)};
}

// Ground colours by base terrain picture, as the map's overview shows them.
const Rgb kGround[32] = {
    {98, 146, 62},  {120, 166, 70}, {76, 120, 52},   {50, 92, 40},   {120, 136, 70}, {128, 116, 88},
    {116, 108, 98}, {206, 182, 112}, {148, 122, 82}, {84, 112, 70},  {150, 160, 76}, {220, 226, 236},
    {220, 226, 236}, {200, 206, 216}, {130, 126, 116}, {70, 130, 200}, {60, 110, 190}, {200, 220, 236},
    {110, 180, 220}, {60, 120, 206}, {36, 80, 162},  {98, 146, 62},  {98, 146, 62},  {60, 120, 206},
    {130, 122, 106}, {214, 196, 136}, {80, 140, 210}, {180, 206, 230}, {168, 160, 84}, {122, 110, 86},
    {40, 104, 48},  {154, 160, 136},
};
// The sides' colours: neutral, then countries 1 to 8 (side + 1).
const Rgb kOwners[9] = {{200, 200, 200}, {0, 80, 240},  {224, 0, 0},    {0, 160, 80},  {200, 160, 0},
                        {160, 0, 200},   {0, 200, 240}, {240, 144, 0}, {240, 48, 160}};
const Rgb kRiver = {56, 104, 186}, kRoad = {150, 138, 116}, kBuilding = {210, 206, 196}, kOutline = {28, 28, 32};

// Where the light comes from: a clear day for the briefing, an evening for the ending.
struct Light {
    Rgb skyTop, skyHorizon, haze;
    int r, g, b;  // percent of each channel the ground keeps
};
const Light kDay = {{64, 116, 196}, {186, 208, 228}, {176, 196, 214}, 100, 100, 100};
const Light kEvening = {{52, 44, 104}, {248, 160, 88}, {214, 150, 110}, 88, 70, 56};

// A small fixed grain, so the picture does not look flat.
int Grain(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<int>((h >> 24) & 7) - 4;
}

int Clamp(int v) { return std::max(0, std::min(255, v)); }

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight, Rgb{0, 0, 0}) {}
    void Put(int x, int y, Rgb c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[static_cast<size_t>(y) * kWidth + x] = c;
    }
    Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }
    void Box(double left, double top, double right, double bottom, Rgb c) {
        for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)) - 1; ++y)
            for (int x = static_cast<int>(std::floor(left)); x <= static_cast<int>(std::ceil(right)) - 1; ++x)
                Put(x, y, c);
    }
    void Disc(double cx, double cy, double radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= radius * radius) Put(x, y, c);
    }
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c) {
        const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * 2) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, std::max(0.5, width / 2), c);
        }
    }
    // A triangle filled by its three corners.
    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Rgb c) {
        const int top = static_cast<int>(std::min({ay, by, cy})), bottom = static_cast<int>(std::max({ay, by, cy}));
        const int left = static_cast<int>(std::min({ax, bx, cx})), right = static_cast<int>(std::max({ax, bx, cx}));
        auto side = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double d1 = side(ax, ay, bx, by, px, py), d2 = side(bx, by, cx, cy, px, py),
                             d3 = side(cx, cy, ax, ay, px, py);
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) Put(x, y, c);
            }
    }

private:
    std::vector<Rgb> pixels_;
};

// The camera: where it stands on the map (cells) and which way it looks.
struct View {
    double x, y;    // position
    double fx, fy;  // forward, a unit vector
    double rx, ry;  // to the right, a unit vector

    // Screen place of a map point: false when it is behind the camera or too far.
    bool Project(double mx, double my, double& sx, double& groundY, double& depth) const {
        const double ox = mx - x, oy = my - y;
        depth = ox * fx + oy * fy;
        if (depth < 1.2 || depth > kFarthest) return false;
        const double across = ox * rx + oy * ry;
        sx = kWidth / 2 + across * kFocal / depth;
        groundY = kHorizon + kEyeHeight * kFocal / depth;
        return sx > -30 && sx < kWidth + 30;
    }
};

bool IsEnemy(const BuiltScenario& s, int side, int ours) {
    if (side == ours || side < 0 || side > 7) return false;
    return !(s.countries[ours].allianceMask & (1u << side));
}

// Our side: the first country a person plays, else the first taking part.
int OurSide(const BuiltScenario& s) {
    for (int c = 0; c < 8; ++c)
        if (s.countries[c].player == 1) return c;
    for (int c = 0; c < 8; ++c)
        if (s.countries[c].player != 0) return c;
    return 0;
}

// The camera stands behind our troops and looks at the nearest enemy troop, so that both
// forces are in the picture; without troops it looks north over the map's middle.
View ChooseView(const BuiltScenario& s, int ours) {
    const int w = std::max<int>(1, s.map.width), h = std::max<int>(1, s.map.height);
    double ox = 0, oy = 0;
    int count = 0;
    for (const TroopRecord& t : s.troops[ours]) {
        ox += t.column;
        oy += t.row;
        ++count;
    }
    if (count) ox /= count, oy /= count;
    else ox = w / 2.0, oy = h / 2.0;
    double ex = ox, ey = oy - 10, best = 1e18;
    for (int side = 0; side < 8; ++side) {
        if (!IsEnemy(s, side, ours)) continue;
        for (const TroopRecord& t : s.troops[side]) {
            const double d = (t.column - ox) * (t.column - ox) + (t.row - oy) * (t.row - oy);
            if (d < best) best = d, ex = t.column, ey = t.row;
        }
    }
    double fx = ex - ox, fy = ey - oy;
    const double length = std::sqrt(fx * fx + fy * fy);
    if (length < 0.5) fx = 0, fy = -1;
    else fx /= length, fy /= length;
    View v;
    v.fx = fx, v.fy = fy;
    v.rx = -fy, v.ry = fx;
    // The enemy some 10 to 32 cells ahead, our troops between it and the camera where they fit.
    const double back = std::max(10.0, std::min(length + 5, 32.0));
    v.x = ex - fx * back, v.y = ey - fy * back;
    if (length < 0.5) v.x = ox, v.y = oy + 6;
    return v;
}

// The colour of the ground at a map cell.
Rgb GroundAt(const BuiltScenario& s, const MasterTables& master, int column, int row) {
    const int w = s.map.width, h = s.map.height;
    if (column < 0 || row < 0 || column >= w || row >= h) return kGround[20];  // open sea beyond the map
    const ScenarioCellRecord& cell = s.cells[static_cast<size_t>(row) * w + column];
    if (cell.land >= master.LandCount()) return kGround[0];
    const BuilderLand& l = master.Land(cell.land);
    if (l.kind > 11) return kRoad;  // a building's ground; the building stands on it
    if (cell.river & 0x3F) return kRiver;
    if (cell.roadLinks) return Mix(kGround[l.image & 31], kRoad, 0.6);
    return kGround[l.image & 31];
}

Rgb Lit(Rgb c, const Light& light) { return {c.r * light.r / 100, c.g * light.g / 100, c.b * light.b / 100}; }

void DrawSkyAndGround(Canvas& cv, const BuiltScenario& s, const MasterTables& master, const View& v,
                      const Light& light, bool ending) {
    for (int y = 0; y < kHorizon; ++y) {
        const Rgb sky = Mix(light.skyTop, light.skyHorizon, static_cast<double>(y) / kHorizon);
        for (int x = 0; x < kWidth; ++x) cv.Put(x, y, sky);
    }
    if (ending) cv.Disc(156, kHorizon - 6, 9, {255, 214, 140});  // the setting sun
    for (int y = kHorizon; y < kHeight; ++y) {
        const double depth = kEyeHeight * kFocal / (y - kHorizon + 0.5);
        const double haze = std::min(1.0, depth / kFarthest);
        for (int x = 0; x < kWidth; ++x) {
            const double across = (x + 0.5 - kWidth / 2) * depth / kFocal;
            const double mx = v.x + v.fx * depth + v.rx * across, my = v.y + v.fy * depth + v.ry * across;
            const Rgb ground = Lit(GroundAt(s, master, static_cast<int>(std::floor(mx + 0.5)),
                                            static_cast<int>(std::floor(my + 0.5))),
                                   light);
            cv.Put(x, y, Mix(ground, light.haze, haze * 0.8));
        }
    }
}

enum class Look { Tank, Truck, Infantry, Ship, Jet, Helicopter, House, None };

Look LookOf(const BuilderWeapon* w) {
    if (!w) return Look::Tank;
    if (w->altitude == 5) return Look::None;  // under water
    if (w->altitude == 4) return Look::Ship;
    if (w->altitude <= 2) return w->unitClass >= 13 && w->unitClass <= 17 ? Look::Helicopter : Look::Jet;
    if (w->moveType >= 3 && w->moveType <= 8) return Look::Tank;
    if (w->moveType >= 14 && w->moveType <= 16) return Look::Infantry;
    if (w->moveType >= 17) return Look::Ship;  // hovercraft
    return Look::Truck;
}

// One troop's figure standing on (x, ground) at size u (pixels per unit), facing right or left.
void DrawFigure(Canvas& cv, Look look, double x, double ground, double u, bool facingRight, Rgb body) {
    const Rgb dark = Mix(body, kOutline, 0.55);
    const double f = facingRight ? 1 : -1;
    switch (look) {
    case Look::Tank:
        cv.Box(x - 0.85 * u, ground - 0.3 * u, x + 0.85 * u, ground, kOutline);      // tracks
        cv.Box(x - 0.8 * u, ground - 0.55 * u, x + 0.8 * u, ground - 0.25 * u, body);  // hull
        cv.Box(x - 0.35 * u, ground - 0.85 * u, x + 0.3 * u, ground - 0.5 * u, dark);  // turret
        cv.Line(x, ground - 0.7 * u, x + f * 1.2 * u, ground - 0.78 * u, std::max(1.0, 0.12 * u), dark);
        break;
    case Look::Truck:
        cv.Box(x - 0.8 * u, ground - 0.75 * u, x + 0.35 * u, ground - 0.25 * u, body);
        cv.Box(x + 0.35 * u, ground - 0.6 * u, x + 0.8 * u, ground - 0.25 * u, dark);
        cv.Disc(x - 0.5 * u, ground - 0.15 * u, 0.17 * u + 0.5, kOutline);
        cv.Disc(x + 0.5 * u, ground - 0.15 * u, 0.17 * u + 0.5, kOutline);
        break;
    case Look::Infantry:
        for (int k = -1; k <= 1; ++k) {
            const double px = x + k * 0.55 * u;
            cv.Box(px - 0.12 * u, ground - 0.75 * u, px + 0.12 * u, ground, body);
            cv.Disc(px, ground - 0.88 * u, 0.13 * u + 0.4, dark);
            cv.Line(px, ground - 0.6 * u, px + f * 0.35 * u, ground - 0.75 * u, std::max(1.0, 0.06 * u), kOutline);
        }
        break;
    case Look::Ship:
        cv.Triangle(x - 1.3 * u, ground - 0.35 * u, x + 1.3 * u, ground - 0.35 * u, x + f * 1.0 * u, ground, body);
        cv.Box(x - 1.0 * u, ground - 0.35 * u, x + 0.9 * u, ground - 0.05 * u, body);
        cv.Box(x - 0.35 * u, ground - 0.75 * u, x + 0.3 * u, ground - 0.35 * u, dark);
        cv.Line(x, ground - 0.75 * u, x, ground - 1.2 * u, std::max(1.0, 0.07 * u), kOutline);
        break;
    case Look::Jet:
        cv.Line(x - 0.8 * u, ground, x + 0.8 * u, ground, std::max(1.0, 0.2 * u), body);
        cv.Triangle(x - 0.1 * u * f, ground, x - 0.5 * u * f, ground - 0.7 * u, x - 0.5 * u * f, ground + 0.7 * u, dark);
        cv.Triangle(x - 0.7 * u * f, ground, x - 0.9 * u * f, ground - 0.35 * u, x - 0.9 * u * f, ground + 0.1 * u, dark);
        break;
    case Look::Helicopter:
        cv.Disc(x, ground, 0.32 * u + 0.5, body);
        cv.Line(x, ground, x - f * 0.9 * u, ground - 0.1 * u, std::max(1.0, 0.1 * u), body);
        cv.Line(x - 0.9 * u, ground - 0.45 * u, x + 0.9 * u, ground - 0.45 * u, 1, kOutline);
        break;
    case Look::House:
        cv.Box(x - 0.7 * u, ground - 0.7 * u, x + 0.7 * u, ground, body);
        cv.Triangle(x - 0.85 * u, ground - 0.68 * u, x + 0.85 * u, ground - 0.68 * u, x, ground - 1.2 * u, dark);
        cv.Box(x - 0.15 * u, ground - 0.4 * u, x + 0.15 * u, ground, kOutline);
        break;
    case Look::None:
        break;
    }
}

struct Shown {
    double depth, x, ground;
    Look look;
    int side;
    int altitude;
};

void DrawTroops(Canvas& cv, const BuiltScenario& s, const MasterTables& master, const View& v, const Light& light,
                bool ending, int ours) {
    std::vector<Shown> shown;
    // The place's buildings, as houses; in the ending ours are in our colour.
    for (int row = 0; row < s.map.height; ++row)
        for (int column = 0; column < s.map.width; ++column) {
            const ScenarioCellRecord& cell = s.cells[static_cast<size_t>(row) * s.map.width + column];
            if (cell.land >= master.LandCount() || master.Land(cell.land).kind <= 11) continue;
            Shown one;
            if (!v.Project(column, row, one.x, one.ground, one.depth)) continue;
            one.look = Look::House;
            one.side = ending && cell.owner == ours + 1 ? ours : -1;
            one.altitude = 3;
            shown.push_back(one);
        }
    for (int side = 0; side < 8; ++side) {
        if (ending && side != ours) continue;  // the ending shows the field held
        for (const TroopRecord& t : s.troops[side]) {
            Shown one;
            if (!v.Project(t.column, t.row, one.x, one.ground, one.depth)) continue;
            const BuilderWeapon* w = master.FindWeapon(t.weaponId);
            one.look = LookOf(w);
            if (one.look == Look::None) continue;
            one.side = side;
            one.altitude = w ? w->altitude : 3;
            shown.push_back(one);
        }
    }
    // The farthest first, so the near ones stand in front.
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.depth > b.depth; });
    for (const Shown& one : shown) {
        const double u = std::min(22.0, 70.0 / one.depth);
        double ground = one.ground;
        if (one.altitude <= 1) ground = std::max(6.0, kHorizon * 0.35 - 40 / one.depth);
        else if (one.altitude == 2) ground = std::min(ground - 4 * u, kHorizon - 4.0);
        const Rgb own = one.look == Look::House && one.side < 0 ? kBuilding : kOwners[one.side + 1];
        const Rgb body = Mix(Lit(own, light), light.haze, std::min(0.7, one.depth / kFarthest));
        DrawFigure(cv, one.look, one.x, ground, u, one.side == ours, body);
    }
}

// The winner's flag over the place the picture looks at.
void DrawFlag(Canvas& cv, const View& v, int ours) {
    double x, ground, depth;
    if (!v.Project(v.x + v.fx * 7, v.y + v.fy * 7, x, ground, depth)) return;
    const double u = std::min(22.0, 70.0 / depth);
    cv.Line(x, ground, x, ground - 2.6 * u, std::max(1.0, 0.1 * u), kOutline);
    cv.Box(x, ground - 2.6 * u, x + 1.4 * u, ground - 1.8 * u, kOwners[ours + 1]);
    cv.Box(x, ground - 2.6 * u, x + 1.4 * u, ground - 2.45 * u, Mix(kOwners[ours + 1], {255, 255, 255}, 0.5));
}

}  // namespace

std::vector<uint8_t> DrawBriefingPicture(const BuiltScenario& s, const MasterTables& master, bool ending) {
    const int ours = OurSide(s);
    const View view = ChooseView(s, ours);
    const Light& light = ending ? kEvening : kDay;
    Canvas cv;
    DrawSkyAndGround(cv, s, master, view, light, ending);
    DrawTroops(cv, s, master, view, light, ending, ours);
    if (ending) DrawFlag(cv, view, ours);

    const int stride = (kWidth * 3 + 3) & ~3;
    std::vector<uint8_t> image(54 + static_cast<size_t>(stride) * kHeight, 0);
    image[0] = 'B';
    image[1] = 'M';
    PutLe(image, 2, static_cast<uint32_t>(image.size()), 4);
    PutLe(image, 10, 54, 4);
    PutLe(image, 14, 40, 4);
    PutLe(image, 18, kWidth, 4);
    PutLe(image, 22, kHeight, 4);
    PutLe(image, 26, 1, 2);
    PutLe(image, 28, 24, 2);
    PutLe(image, 34, static_cast<uint32_t>(stride) * kHeight, 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = cv.At(x, y);
            const int grain = Grain(x, y);
            const size_t at = 54 + static_cast<size_t>(kHeight - 1 - y) * stride + static_cast<size_t>(x) * 3;
            image[at] = static_cast<uint8_t>(Clamp(c.b + grain));
            image[at + 1] = static_cast<uint8_t>(Clamp(c.g + grain));
            image[at + 2] = static_cast<uint8_t>(Clamp(c.r + grain));
        }
    return image;
}
