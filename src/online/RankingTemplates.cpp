// The PvP ranking "Bot/PvP/PanelRanking" and the battle history "Bot/PvP/PanelHistoryPvP" with
// their rows, laid out in the 1920 x 1080 canvas: a frame over a dimmed cover, its list scrolling
// in the middle and the close button in its corner. A row's heroes sit in a scaled group, so the
// pictures' native sizes fit the row.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "online/FrameHistory.h"
#include "online/FrameRankPvP.h"
#include "online/OnlineContent.h"
#include "online/OnlinePanelParts.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelRanking.h"

namespace online_content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Colours are red, green, blue and alpha from 0 to 1; the list is a little darker than the frame,
// so the column stands out on it.
constexpr engine::Color kFrame{0.2f, 0.22f, 0.35f, 1.f};
constexpr engine::Color kList{0.15f, 0.16f, 0.26f, 1.f};
constexpr engine::Color kLight{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kGold{1.f, 0.85f, 0.3f, 1.f};
constexpr engine::Color kClose{0.75f, 0.25f, 0.2f, 1.f};
// Anchors are fractions of the parent with y pointing up: {0, 1} is its top left corner and {0,
// 0.5} the middle of its left edge. Offsets to the left or down are therefore negative.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0.f, 0.5f};
constexpr Vector2 kTopLeft{0.f, 1.f};
constexpr float kTeamScale = 0.5f;  // heads are 200 units at their native size

// Named so that the art index gives them its trophy, panel and swords pictures.
constexpr const char* kMedals[] = {"Rank/medal_1", "Rank/medal_2", "Rank/medal_3"};
// The order matters: the panels and rows copy these names by index, so index 0 is the odd
// background and index 1 the even one.
constexpr const char* kRowBackgrounds[] = {"UI/PvP/row_bg_odd", "UI/PvP/row_bg_even"};
constexpr const char* kResults[] = {"PvP/result_defeat", "Rank/result_victory"};

// Sits in the frame's top right corner, moved 70 units inwards on both axes. The button comes back
// unwired, because each panel has to connect it to its own ButtonClose.
engine::Button* CloseButton(Transform* frame) {
  return ui_widgets::CaptionButton("ButtonClose", frame, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, "Online/close",
                                   48, kClose);
}

// A scrolling column: the viewport at `position` of `size`, its content returned.
GameObject* Column(Transform* frame, Vector2 position, Vector2 size, float spacing, bool fit) {
  GameObject* viewport = ui_widgets::Box("List", frame, kCentre, position, size);
  ui_widgets::Fill(viewport, kList);
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->SetHorizontal(false);
  // The content starts as wide as the viewport and 0 high. With `fit` the layout group sizes it to
  // its rows; without it the height stays as it is until someone sets it, and the caller has to
  // see to that.
  GameObject* content = ui_widgets::Box("parent", viewport->GetTransform(), kTopLeft, {0.f, 0.f}, {size.x, 0.f});
  // The left padding of 20 centres nothing by itself; it pairs with the row widths. A 1320 ranking
  // row in a 1380 column leaves 40 on the right, and so does a 1480 history row in a 1540 column.
  content->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Vertical,
                                                                    .padding = {.left = 20.f},
                                                                    .spacing = {0.f, spacing},
                                                                    .fitContent = fit});
  scroll->SetContent(ui_widgets::RectOf(content));
  return content;
}

// A team of three places at `position`: frames (hidden when `hidden`) each holding its head.
void Team(Transform* parent, const std::string& prefix, Vector2 position, bool hidden,
          std::array<engine::Ref<engine::Image>, 3>& borders, std::array<engine::Ref<engine::Image>, 3>& heads) {
  GameObject* group = ui_widgets::Box(prefix + "Team", parent, kLeft, position, {660.f, 220.f});
  // The children keep their native units and only the group shrinks: 660 x 220 becomes 330 x 110,
  // which fits the 120 high ranking row.
  group->GetTransform()->SetLocalScale({kTeamScale, kTeamScale, 1.f});
  for (int i = 0; i < 3; ++i) {
    // Places start at 10, 230 and 450 in the group's own units. Each is 210 wide, so 10 units stay
    // free between two frames and the third ends at 660, the group's width.
    GameObject* border = ui_widgets::Box(prefix + "Border" + std::to_string(i + 1), group->GetTransform(), kLeft,
                                         {10.f + 220.f * static_cast<float>(i), 0.f}, {210.f, 210.f});
    borders[static_cast<std::size_t>(i)] = ui_widgets::Fill(border, {0.9f, 0.75f, 0.35f, 1.f});
    // The head is 190 in a frame of 210, which leaves a rim of 10 units of the frame's colour
    // around it.
    GameObject* head = ui_widgets::Box(prefix + "Head" + std::to_string(i + 1), border->GetTransform(), kCentre,
                                       {0.f, 0.f}, {190.f, 190.f});
    heads[static_cast<std::size_t>(i)] = ui_widgets::Fill(head, engine::Color::White());
    // Switching off the frame takes the head with it, as the head is its child. The head itself
    // stays active, so a place is shown again by activating its frame alone.
    if (hidden) border->SetActive(false);
  }
}

// ---- Ranking -----------------------------------------------------------------------------------

constexpr Vector2 kRankRow{1320.f, 120.f};

// Builds an empty row: the texts are blank and the medal, place, flag and team are hidden. Whoever
// fills the row writes through the FrameRankPvP fields set here and must activate the parts it
// needs.
GameObject* BuildRankRow(Transform* parent) {
  GameObject* root = ui_widgets::Box("FrameRankPvP", parent, kTopLeft, {0.f, 0.f}, kRankRow);
  auto* row = root->AddComponent<FrameRankPvP>();
  row->bgImage = ui_widgets::Fill(root, {0.3f, 0.32f, 0.48f, 1.f});
  row->bgSprite = {kRowBackgrounds[0], kRowBackgrounds[1]};
  Transform* at = root->GetTransform();
  // Medal and place text share the left end of the row, 30 to 120 and 20 to 130, so showing both
  // at once would draw one over the other.
  GameObject* medal = ui_widgets::Box("topImage", at, kLeft, {30.f, 0.f}, {90.f, 90.f});
  row->topImage = ui_widgets::Fill(medal, engine::Color::White());
  medal->SetActive(false);
  engine::Text* place = ui_widgets::Label("topText", at, kLeft, {20.f, 0.f}, {110.f, 90.f}, "", 44, kGold);
  place->GetGameObject()->SetActive(false);
  row->topText = place;
  GameObject* flag = ui_widgets::Box("flagImage", at, kLeft, {150.f, 0.f}, {90.f, 60.f});
  row->flagImage = ui_widgets::Fill(flag, engine::Color::White());
  flag->SetActive(false);
  // The columns are tightly packed: the name runs from 260 to 680, the scaled team from 700 to
  // 1030, and the power text from 1040 to 1300. Widening one of them means moving its neighbours.
  row->playerNameText = ui_widgets::Label("playerNameText", at, kLeft, {260.f, 0.f}, {420.f, 90.f}, "", 36, kLight);
  Team(at, "", {700.f, 0.f}, true, row->borderImage, row->avatarImage);
  row->powerText = ui_widgets::Label("powerText", at, {1.f, 0.5f}, {-20.f, 0.f}, {260.f, 90.f}, "", 36, kGold);
  return root;
}

// The component lives on the root, while all visible parts hang under the frame that Backdrop
// creates inside it.
GameObject* BuildPanelRanking(Transform* parent) {
  const Vector2 size{1500.f, 1020.f};
  GameObject* frame = nullptr;
  // Backdrop hands the frame back through its last argument, so `frame` can be used only after
  // this call.
  GameObject* root = Backdrop("PanelRanking", parent, size, kFrame, "bgParent", frame);
  auto* panel = root->AddComponent<PanelRanking>();
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, {0.5f, 1.f}, {0.f, -55.f}, {900.f, 90.f}, "PvP/pvp_ui_ranking_title", 56, kLight);
  Wire(CloseButton(f), panel, &PanelRanking::ButtonClose);
  panel->topSprite = {kMedals[0], kMedals[1], kMedals[2]};
  // Fitting is on, so the content grows with the rows: three rows of 120 with gaps of 10 make it
  // 380 high.
  GameObject* content = Column(f, {0.f, 30.f}, {1380.f, 700.f}, 10.f, true);
  panel->parent = content->GetTransform();
  // Passes the builder function, not a finished row; the panel makes its rows from it later.
  panel->frameRankPvP = engine::Template{"FrameRankPvP", BuildRankRow};

  // The own line under the list: name, rank, team and power, hidden until the own row arrives.
  GameObject* line = ui_widgets::Box("MyLine", f, {0.5f, 0.f}, {0.f, 90.f}, {1380.f, 130.f});
  ui_widgets::Fill(line, {0.35f, 0.3f, 0.2f, 1.f});
  Transform* l = line->GetTransform();
  engine::Text* name =
      ui_widgets::Label("myNameText", l, kLeft, {20.f, 0.f}, {200.f, 90.f}, "PvP/pvp_ui_ranking_you", 40, kGold);
  name->GetGameObject()->SetActive(false);
  panel->myNameText = name;
  engine::Text* rank = ui_widgets::Label("myRankText", l, kLeft, {230.f, 0.f}, {200.f, 90.f}, "", 44, kLight);
  rank->GetGameObject()->SetActive(false);
  panel->myRankText = rank;
  // The prefix names these objects "myTeam", "myBorder1" and so on, which keeps them apart from
  // the unprefixed ones in the list rows.
  Team(l, "my", {700.f, 0.f}, true, panel->myBorder, panel->myHead);
  engine::Text* power = ui_widgets::Label("myPowerText", l, {1.f, 0.5f}, {-20.f, 0.f}, {260.f, 90.f}, "", 40, kGold);
  power->GetGameObject()->SetActive(false);
  panel->myPowerText = power;
  return root;
}

// ---- History -----------------------------------------------------------------------------------

constexpr Vector2 kHistoryRow{1480.f, 140.f};

// One side of a history row from `x`: flag, name and rank above, team and power below.
void HistorySide(FrameHistory* row, Transform* at, std::size_t side, float x) {
  // `side` must be 0 or 1, as it also indexes the row's arrays. Object names count from 1, so side
  // 0 gets names such as "flagImage1".
  const std::string tag = side == 0 ? "1" : "2";
  GameObject* flag = ui_widgets::Box("flagImage" + tag, at, kLeft, {x, 35.f}, {66.f, 44.f});
  row->flagImage[side] = ui_widgets::Fill(flag, engine::Color::White());
  flag->SetActive(false);
  row->playerNameText[side] =
      ui_widgets::Label("playerNameText" + tag, at, kLeft, {x + 76.f, 35.f}, {300.f, 56.f}, "", 32, kLight);
  row->rankText[side] = ui_widgets::Label("rankText" + tag, at, kLeft, {x + 380.f, 35.f}, {250.f, 56.f}, "", 30, kGold);
  // Frames and heads are separate arrays for each side, unlike the flag, name, rank and power
  // fields, which are indexed by side. The references let one loop fill either pair.
  auto& borders = side == 0 ? row->borderImage1 : row->borderImage2;
  auto& heads = side == 0 ? row->headImage1 : row->headImage2;
  GameObject* group = ui_widgets::Box("Team" + tag, at, kLeft, {x, -30.f}, {660.f, 220.f});
  // A smaller scale than in the ranking: 660 x 220 shrinks to about 218 x 73. That leaves room for
  // the power text, which starts 240 units from `x`, and keeps the team below the name line.
  group->GetTransform()->SetLocalScale({0.33f, 0.33f, 1.f});
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* border = ui_widgets::Box("Border" + tag + std::to_string(i + 1), group->GetTransform(), kLeft,
                                         {10.f + 220.f * static_cast<float>(i), 0.f}, {210.f, 210.f});
    // These frames stay visible from the start, while the ranking hides its own until they are
    // needed.
    borders[i] = ui_widgets::Fill(border, {0.9f, 0.75f, 0.35f, 1.f});
    GameObject* head =
        ui_widgets::Box("Head" + tag + std::to_string(i + 1), border->GetTransform(), kCentre, {0.f, 0.f}, {190.f, 190.f});
    heads[i] = ui_widgets::Fill(head, engine::Color::White());
  }
  row->powerText[side] =
      ui_widgets::Label("powerText" + tag, at, kLeft, {x + 240.f, -30.f}, {390.f, 56.f}, "", 30, kLight);
}

GameObject* BuildHistoryRow(Transform* parent) {
  GameObject* root = ui_widgets::Box("FrameHistory", parent, kTopLeft, {0.f, 0.f}, kHistoryRow);
  ui_widgets::Fill(root, {0.3f, 0.32f, 0.48f, 1.f});
  auto* row = root->AddComponent<FrameHistory>();
  Transform* at = root->GetTransform();
  // The result picture takes 10 to 160, so the first side can start at 180. It is hidden until a
  // result is set.
  GameObject* result = ui_widgets::Box("resultImage", at, kLeft, {10.f, 0.f}, {150.f, 120.f});
  row->resultImage = ui_widgets::Fill(result, engine::Color::White());
  result->SetActive(false);
  HistorySide(row, at, 0, 180.f);
  ui_widgets::Label("Versus", at, kLeft, {830.f, 0.f}, {60.f, 60.f}, "", 32, kGold)->SetText("VS");
  // The second side repeats the first one's layout 720 units further right, past the "VS" label.
  HistorySide(row, at, 1, 900.f);
  return root;
}

GameObject* BuildPanelHistoryPvP(Transform* parent) {
  const Vector2 size{1640.f, 1000.f};
  GameObject* frame = nullptr;
  GameObject* root = Backdrop("PanelHistoryPvP", parent, size, kFrame, "bgParent", frame);
  auto* panel = root->AddComponent<PanelHistoryPvP>();
  panel->bgParent = frame->GetTransform();
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, {0.5f, 1.f}, {0.f, -55.f}, {900.f, 90.f}, "PvP/pvp_ui_history_title", 56, kLight);
  Wire(CloseButton(f), panel, &PanelHistoryPvP::ButtonClose);
  // Index 0 is defeat and index 1 victory; swapping the names would swap the pictures for every
  // reader of the array.
  panel->resultSprite = {kResults[0], kResults[1]};
  // Rows 140 high, 10 apart: one every 150 units; the screen sets the column's height.
  GameObject* content = Column(f, {0.f, -50.f}, {1540.f, 820.f}, PanelHistoryPvP::kRowHeight - kHistoryRow.y, false);
  // Here the panel gets the rect instead of the plain transform, because it has to set the
  // column's height itself. At 150 units a row, ten rows take 1500.
  panel->parent = ui_widgets::RectOf(content);
  panel->frameHistory = engine::Template{"FrameHistory", BuildHistoryRow};
  return root;
}

}  // namespace

// Ties each panel's path to its builder without building anything, so it has to run before either
// panel is loaded by path. The rows need no path, since each panel carries its row template.
void RegisterRankingTemplates() {
  engine::Resources::Register(PanelRanking::kPath, BuildPanelRanking);
  engine::Resources::Register(PanelHistoryPvP::kPath, BuildPanelHistoryPvP);
  // The medals' native size equals the 90 x 90 box of a row's topImage, so a medal set to its
  // native size still fills that box exactly.
  for (const char* medal : kMedals) engine::SpriteCatalog::SetNativeSize(medal, {90.f, 90.f});
}

}  // namespace online_content
