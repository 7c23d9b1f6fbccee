/*
 * Builds the controls that a player sets, by making their visible parts and handing these to the
 * engine's Toggle, Slider, DropDown and TextField components. Tabs has no such component behind
 * it: its own closure recolours the buttons and switches the pages.
 */
#include "art/widgets/Inputs.h"

#include "art/widgets/Buttons.h"
#include "art/widgets/Displays.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

constexpr PlateStyle kKnob{
    .color = kCream, .radius = kRound, .sheen = 0.8f, .lip = 7, .outline = 5, .outlineColor = kOutline};

Plate& SwitchSide(Parent toggle, std::string name, Color color, Anchor knobSide, Sprite mark) {
  // The left anchor has x 0, so `inward` points to the middle from either end. The knob's centre
  // is 44 in from its end and its half width is 50, so it reaches 6 past the track, while the mark
  // takes the other half.
  const float inward = knobSide.x == 0 ? 1 : -1;
  Plate& track = AddPlate(toggle, std::move(name),
                          {.color = color, .radius = kRound, .outline = 5, .outlineColor = kOutline});
  track.Inset(6, 14, 6, 14);
  AddImage(track, "mark", std::move(mark)).At(inward * 48, 0).Sized(50);
  AddPlate(track, "knob", kKnob).At(knobSide, inward * 44, 2).Sized(100);
  return track;
}

}  // namespace

Toggle& Switch(Parent parent, std::string name) {
  auto& toggle = AddBox(parent, std::move(name)).Sized(220, kTouchSize).Owner().Add<Toggle>();
  Plate& off = SwitchSide(toggle, "off", Rgb(0xBFA888), Anchor::Left, "close");
  Plate& on = SwitchSide(toggle, "on", kGreen, Anchor::Right, "check").Hidden();
  toggle.onMark = on.Owner();
  toggle.offMark = off.Owner();
  return toggle;
}

Slider& SliderBar(Parent parent, std::string name, Color color, bool withKnob) {
  auto& slider = AddBox(parent, std::move(name)).Sized(600, kTouchSize).Owner().Add<Slider>();
  const BarParts bar = Bar(slider, "fill", color);
  bar.track.Wide(54);
  slider.fill = bar.fill;
  // In a bar of 600 the travel box is 540 wide. A knob of 92 centred on its end reaches 16 past
  // the bar.
  if (withKnob) slider.knob = AddPlate(AddBox(slider, "travel").Inset(30), "knob", kKnob).Sized(92).Frame();
  slider.SetInteractable(withKnob);
  slider.SetValue(0);
  return slider;
}

DropDown& Picker(Parent parent, const std::string& name, const std::vector<Caption>& options) {
  auto& picker = AddPlate(parent, name, Raised(kOrange, 30)).Sized(400, kTouchSize).Owner().Add<DropDown>();
  picker.captionText = AddLabel(picker, "text", "", OnColor(42, kOrange)).Inset(24, 8, 84, 20);
  AddImage(picker, "arrow", "chevron").At(Anchor::Right, -52, 4).Sized(52);

  // The height of 0 is only a start, as the layout below hugs its rows. The margin of -14 makes
  // the sheet 14 wider than the picker on each side.
  Plate& sheet = AddPlate(picker, "list", Card(36)).Wide(0, -14);
  sheet.Frame().blocksPointer = true;
  auto& list = sheet.Owner().Add<Layout>(1, Vec2{6}).Padded(0, 28).Hugging();
  picker.SetList(list.Frame());
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto& row = AddPlate(list, name + std::to_string(i), Well(24)).Wide(kTouchSize, 22).Owner().Add<Button>();
    AddLabel(row, "text", options[i], Heading(42)).Inset(12);
    picker.AddOption(options[i], row);
  }
  return picker;
}

TextField& TextBox(Parent parent, std::string name, Caption placeholder) {
  auto& field = AddPlate(parent, std::move(name),
                         {.color = kWhite, .radius = 30, .outline = 5, .outlineColor = kSoftBrown})
                    .Sized(700, 124)
                    .Owner()
                    .Add<TextField>();
  field.label = AddLabel(field, "text", "", Heading(54)).Aligned(Align::Left).Inset(32, 24, 32, 24);
  field.placeholder =
      AddLabel(field, "placeholder", std::move(placeholder), Prose(46, kSoftBrown.Lighter(0.35f)))
          .Aligned(Align::Left)
          .Inset(32, 14, 32, 14)
          .Owner();
  return field;
}

ScrollView& ScrollList(Parent parent, std::string name, float height) {
  // The name is read here before it is moved into the view. The answer is the inner view, so
  // placing or resizing the whole goes through its parent.
  Plate& hollow = AddPlate(parent, name + "Hollow", Well()).Wide(height);
  ScrollView& view = AddScrollView(hollow, std::move(name), 14).Inset(14, 4, 14, 4);
  view.Content().Padded(0, 12);
  return view;
}

Layout& Tabs(Parent parent, std::string name, const std::vector<Tab>& tabs, float width, Color color) {
  constexpr float kGap = 12;
  Layout& row = AddRow(parent, std::move(name), kGap).Sized(width, kTouchSize);
  // Each button's handler holds its own copy of the tabs, but only a reference to the row.
  // Child(i) must be tab i, so nothing may be put before the tabs in the row.
  const auto choose = [&row, tabs, color](int chosen) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
      Object& tab = row.Owner().Child(i);
      const Color ground = i == chosen ? color : Rgb(0xC9AE86);
      tab.Get<Plate>().color = ground;
      LabelOf(tab).style = OnColor(42, ground);
      if (tabs[i].page) tabs[i].page->SetActive(i == chosen);
    }
  };
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // The tabs share the width with the gaps between them: 4 tabs in 800 get 812 / 4 - 12 = 191
    // each, and 4 * 191 + 3 * 12 is 800 again.
    ColorButton(row, tabs[i].name, tabs[i].caption, color)
        .Sized((width + kGap) / static_cast<float>(tabs.size()) - kGap, kTouchSize)
        .OnClick([=] { choose(i); });
  }
  // Must follow the loop, since it reaches the buttons as children of the row.
  choose(0);
  return row;
}

}  // namespace pelvaro
