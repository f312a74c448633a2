"""Joins a painted body and its rig into the skeleton document that the engine reads."""

import re
from typing import NamedTuple

from . import geometry, posing
from .painter import Painter, Part, read_sheet
from .rig import Rig

ART_UNITS_PER_WORLD_UNIT = 128
INK_WIDTH = 8
# Effects and numbers aim at these, so they follow the figure's size unless its body places them.
_MIDDLE_BONES = ("center", "FX_death")


class Placed(NamedTuple):
    part: Part
    pivot: tuple  # the point of the drawing that sits on its bone
    is_light: bool


def sheet_paths(folder, entry):
    outfit = [folder / f"outfits/{entry['outfit']}.svg"] if "outfit" in entry else []
    return [folder / "gear.svg", folder / f"bodies/{entry['body']}.svg", *outfit]


class Figure:
    """One line of the cast. `pictures` are its parts by sprite name, known once its document is made."""

    def __init__(self, folder, name, entry):
        sheets = [read_sheet(path) for path in sheet_paths(folder, entry)]
        self.pictures = {}
        self.scale = entry.get("scale", 1)
        self._enlarged = entry.get("enlarged", 1)
        self._name = name
        self._faces_right = entry.get("facing") == "right"
        self._body = sheets[1].root
        self._rig = Rig(folder / "rigs", self._body.get("data-rig"), entry.get("styles", []))
        self._slots = {group.get("id"): group for group in self._body.findall("g")}
        # A large figure gets a somewhat heavier line, but not in proportion.
        ink_width = INK_WIDTH / self.scale ** 0.7
        self._looks = {}
        for skin, changes in {"default": {}, **entry.get("skins", {})}.items():
            palette, gear = ({**entry.get(key, {}), **changes.get(key, {})} for key in ("palette", "gear"))
            self._looks[skin] = self._paint(Painter(sheets, palette, gear, ink_width))
        left, top, right, _ = geometry.union(picture.box for (slot, _), picture in self._looks["default"].items()
                                             if picture and "data-loose" not in self._slots[slot].attrib)
        self._width, self._height = right - left, -top
        self._joints = self._read_joints()

    def document(self):
        bones = self._bones()
        animations = [self._animation(name, animation, bones)
                      for name, animation in self._rig.animations.items() if animation.exported]
        return {
            "scale": self.scale / self._enlarged / ART_UNITS_PER_WORLD_UNIT,
            "width": self._width, "height": self._height,
            "mirrored": not self._faces_right, "bones": bones,
            "slots": [{"name": name, "bone": self._bone_of(name), "attachment": next(iter(self._attachments(name))),
                       "alpha": self._rest_alpha(name), "light": self._is_light(name)} for name in self._slots],
            "skins": self._skins(), "animations": animations,
        }

    def _attachments(self, slot):
        named = {group.get("data-attachment"): group for group in self._slots[slot] if group.get("data-attachment")}
        return named or {slot: self._slots[slot]}

    def _bone_of(self, slot):
        bone = self._slots[slot].get("data-bone", slot)
        if bone not in self._rig.parents:
            raise ValueError(f"the slot '{slot}' hangs on the bone '{bone}', which its rig lacks")
        return bone

    def _is_light(self, slot):
        return self._slots[slot].get("data-loose") == "light"

    def _rest_alpha(self, slot):
        return float(self._slots[slot].get("opacity", 1))

    def _paint(self, painter):
        return {(slot, name): painter.paint(group)
                for slot in self._slots for name, group in self._attachments(slot).items()}

    def _read_joints(self):
        """Where each bone sits in the drawing. One that the body does not place sits on its parent."""
        placed = {name: tuple(geometry.numbers(point))
                  for name, point in re.findall(r"(\w+) ([^,]+)", self._body.get("data-joints", ""))}
        if placed.keys() - self._rig.parents.keys():
            raise ValueError(f"the joint '{min(placed.keys() - self._rig.parents.keys())}' is no bone of its rig")
        joints = {None: (0, 0)}
        for bone, parent in self._rig.parents.items():
            joints[bone] = placed.get(bone, (0, -self._height / 2) if bone in _MIDDLE_BONES else joints[parent])
        return joints

    def _bones(self):
        return [{"name": bone, **({"parent": parent} if parent else {}),
                 "x": self._joints[bone][0] - self._joints[parent][0],
                 "y": self._joints[parent][1] - self._joints[bone][1]} for bone, parent in self._rig.parents.items()]

    def _skins(self):
        """A skin holds only the parts that it changes; the engine takes the others from the default one."""
        skins = {skin: {} for skin in self._looks}
        for skin, look in self._looks.items():
            for (slot, name), picture in look.items():
                if picture and (skin == "default" or picture != self._looks["default"][slot, name]):
                    sprite = f"{skin}/{name}" if name == slot else f"{skin}/{slot}/{name}"
                    self.pictures[sprite] = Placed(picture, self._joints[self._bone_of(slot)], self._is_light(slot))
                    skins[skin].setdefault(slot, {})[name] = f"figure_{self._name}/{sprite}"
        return skins

    def _animation(self, name, source, bones):
        animation = {"name": name, "duration": source.duration, "bones": [], "slots": [],
                     "events": [{"time": time, "name": event, "value": value}
                                for time, event, value in sorted(source.events)],
                     "skins": sorted(source.skins)}
        for _, skin in source.skins:
            if skin not in self._looks:
                raise ValueError(f"the animation '{name}' wears the missing skin '{skin}'")
        for track in source.tracks:
            if track.channel == "alpha":
                # A rig serves many bodies, and not each has every slot.
                if track.target in self._slots:
                    animation["slots"].append({"slot": track.target,
                                               "keys": _filled(track.keys, self._rest_alpha(track.target))})
            elif track.target in self._rig.parents:
                animation["bones"].append({"bone": track.target, "channel": track.channel,
                                           "keys": _filled(track.keys, posing.REST[track.channel])})
            else:
                raise ValueError(f"the animation '{name}' moves the missing bone '{track.target}'")
        for upper, lower, target in self._rig.limbs:
            if self._joints[upper] != self._joints[lower]:
                animation["bones"] += posing.reach(bones, animation, upper, lower, target)
        for track in animation["bones"]:
            track["keys"] = [(round(time, 4), round(value, 3), ease) for time, value, ease in track["keys"]]
        animation["bones"] = [track for track in animation["bones"]
                              if any(value != posing.REST[track["channel"]] for _, value, _ in track["keys"])]
        return animation


def _filled(keys, rest):
    return [(time, rest if value is None else value, ease) for time, value, ease in keys]
