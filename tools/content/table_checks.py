"""What the game assumes of its tables beyond the types of their columns."""

from collections import Counter

KINDS = ("Weapon", "Ring", "Amulet", "Gauntlet")
DROPS = {"Weapon": "weapon", "Ring": "ring", "Amulet": "neckless", "Gauntlet": "gauntlet"}

# Columns that hold positions in another table.
REFERENCES = {
    "SpecStage": {
        "monsterLevels": "SpecMonster",
        "miniBossLevel": "SpecMonster",
        "bossLevel": "SpecMonster",
        "monsterTypes": "SpecMonsterType",
        "bossType": "SpecMonsterType",
    },
    "SpecEquipmentDungeon": {
        "monterTypes": "SpecMonsterType",
        "easyMonsterLevel": "SpecMonster",
        "normalMonsterLevel": "SpecMonster",
        "hardMonsterLevel": "SpecMonster",
    },
    "SpecGoblinDungeon": {"monsterLevel": "SpecMonster"},
    "SpecTowerDungeon": {"bossLevel": "SpecMonster"},
    "SpecPromotion": {"rewardSkinIndex": "SpecCostume"},
    "SpecPromotionStage": {"stageLevel": "SpecStage"},
}

# Columns in which every row must beat the one before: a purchase or a step forward that gives nothing is a slip.
RISING = {
    "SpecAttackGrowth": "attack",
    "SpecHealthGrowth": "health",
    "SpecCriticalProbGrowth": "criticalChancePercentage",
    "SpecCriticalDamGrowth": "criticalDamagePercentage",
    "SpecSuperCriticalProbGrowth": "criticalChancePercentage",
    "SpecSuperCriticalDamGrowth": "criticalDamagePercentage",
    "SpecDrainLife": "drainLifePercentage",
    "SpecEquipmentGachaLevel": "requireTotalCount",
    "SpecPromotion": "damage",
}

# Tables that the game indexes by an enumeration: the column that names the row, and the enumeration.
BY_ENUMERATION = {
    "SpecDungeonType": ("dungeonType", "Enum_DungeonType"),
    "SpecGachaType": ("gachaType", "Enum_GachaType"),
    "SpecPromotion": ("grade", "Enum_ItemGrade"),
    "SpecPromotionStage": ("grade", "Enum_ItemGrade"),
    "SpecPromotionDiceProb": ("grade", "Enum_ItemGrade"),
    "SpecEquipmentDiceProb": ("grade", "Enum_ItemGrade"),
}

# The content that must be open for a guide task to be possible.
GUIDE_NEEDS = {
    "Guide_Gacha": "Summon",
    "Guide_Dungeon_Goblin": "GoblinDungeon",
    "Guide_Dungeon_Cave": "EquipmentDungeon",
    "Guide_Dungeon_Tower": "TowerDungeon",
    "Guide_Dungeon_BlackDragon": "DragonDungeon",
    "Guide_PromotionGrowth": "Awakening",
    "Guide_PromotionGrowth_Dice": "AwakeningOption",
    "Guide_RuneGrowth": "Rune",
}

GUIDE_KEYS = {"Goblin": "Ticket1", "Cave": "Ticket2", "BlackDragon": "Ticket3", "Tower": "Ticket4"}

BOSS_REWARD_FACTOR = 100
UNLISTED_SKILL = 13
GOBLIN_TYPE = 36
ACTIVE_SKILLS, SKILLS, SETS = 18, 29, 4


def check_tables(tables, schema, report):
    items = {kind: [row for row in tables.SpecEquipment if row.equipmentType == kind] for kind in KINDS}
    _check_references(tables, schema, report)
    _check_fixed_rows(tables, report)
    _check_stages(tables, items, report)
    _check_equipment(tables, items, list(schema.enums["Enum_ItemGrade"]), report)
    _check_rewards(tables, items, schema, report)
    _check_guide(tables, schema, report)
    _check_guide_prices(tables, dict(enumerate(schema.enums["Enum_CurrencyType"])), report)


def _check_rising(rows, column, report):
    for before, row in zip(rows, rows[1:]):
        report.expect(getattr(row, column) > getattr(before, column), row.origin, f"{column} does not rise")


def _check_references(tables, schema, report):
    for name, columns in REFERENCES.items():
        for row in getattr(tables, name):
            for column, target in columns.items():
                value = getattr(row, column)
                index = max(value) if isinstance(value, list) else value
                known = index < len(getattr(tables, target))
                report.expect(known, row.origin, f"{column}: {target} has no row {index}")
    for name, column in RISING.items():
        # Gold growth starts at level 1, so its row 0 is never read.
        _check_rising([row for row in getattr(tables, name) if getattr(row, "level", 1) > 0], column, report)
    for name, (column, enumeration) in BY_ENUMERATION.items():
        rows, order = getattr(tables, name), list(schema.enums[enumeration])
        named = [getattr(row, column) for row in rows]
        report.expect(named == order, rows[0].origin, f"rows must be {', '.join(order)}")


def _check_fixed_rows(tables, report):
    """Rows that the code knows by position, and columns that must agree across tables."""
    skills, types = tables.SpecSkill, tables.SpecMonsterType
    report.expect(len(skills) == SKILLS, skills[-1].origin, f"the game has {SKILLS} skills")
    for row in skills:
        report.expect(row.isPassive == (row.fieldID >= ACTIVE_SKILLS), row.origin, f"passives start at {ACTIVE_SKILLS}")
        report.expect(row.isPassive or row.cooldown > 0, row.origin, "an active skill needs a cooldown")
    report.expect(len(tables.SpecEquipmentSet) == SETS, tables.SpecEquipmentSet[-1].origin, f"the game has {SETS} sets")
    report.expect(len(types) > GOBLIN_TYPE, types[-1].origin, f"the gold goblin needs row {GOBLIN_TYPE}")

    gates = {row.content: row for row in tables.SpecContentUnlock}
    for row in tables.SpecDungeonType:
        gate = gates.get(f"{row.dungeonType}Dungeon")
        same = gate and gate.trigger == "Stage" and gate.condition == row.requireLevel
        report.expect(same, row.origin, "requireLevel is shown as the stage gate of SpecContentUnlock, but differs")
    for row in tables.SpecPlayerRuneGrowth:
        report.expect(row.maxLevel <= len(tables.SpecPlayerRuneCost), row.origin, "SpecPlayerRuneCost is too short")
    for row in tables.SpecTowerDungeon:
        report.expect(row.runeMinAmount <= row.runeMaxAmount, row.origin, "runeMinAmount is above runeMaxAmount")
    for row in tables.SpecCostume:
        for n in range(1, 6):
            summed = getattr(row, f"statType{n}") not in ("Damage", "Health", "RaxenDamage")
            report.expect(summed or not getattr(row, f"statValue{n}"), row.origin, f"statType{n} has no effect here")


def _check_stages(tables, items, report):
    for row in tables.SpecStage:
        for column in ("gold", "exp"):
            fits = getattr(row, column) * BOSS_REWARD_FACTOR < 2**31
            report.expect(fits, row.origin, f"{column}: the boss's share is outside the range of int")
        for column, value in vars(row).items():
            report.expect(not column.endswith("Prob") or value <= 1, row.origin, f"{column} is above 1")
        for kind, prefix in DROPS.items():
            index = getattr(row, f"{prefix}Index")
            report.expect(index < len(items[kind]), row.origin, f"{prefix}Index: there is no {kind} {index}")


def _check_equipment(tables, items, grades, report):
    for row in tables.SpecEquipmentGachaPercent + tables.SpecSkillGachaPercent:
        whole = len(row.percents) == len(grades) and abs(sum(row.percents) - 100) < 1e-3
        report.expect(whole, row.origin, f"percents must be {len(grades)} numbers that add up to 100")
    levels = tables.SpecEquipmentGachaLevel
    matched = len(levels) == len(tables.SpecEquipmentGachaPercent)
    report.expect(matched, levels[-1].origin, "SpecEquipmentGachaPercent needs one row for each level")
    for before, row in zip(levels, levels[1:]):
        step = row.requireTotalCount - before.requireTotalCount
        report.expect(row.requireCountFromLastLevel == step, row.origin, f"requireCountFromLastLevel must be {step}")

    stars = [row.fieldID for row in tables.SpecEquipmentStarPercent if row.percent]
    needed = [(row.origin, row.levelRewardGrade, row.levelRewardStarCount) for row in levels]
    for row in tables.SpecEquipmentGachaPercent:
        needed += [(row.origin, grade, star) for grade, weight in zip(grades, row.percents) if weight for star in stars]
    for kind, rows in items.items():
        report.expect(len(rows) == len(items["Weapon"]), tables.SpecEquipment[-1].origin, "the kinds differ in length")
        _check_rising(rows, "mainStatValue", report)
        for index, row in enumerate(rows):
            report.expect(row.typeIndex == index, row.origin, f"typeIndex must be {index}")
            report.expect(row.optionCount <= len(tables.SpecEquipmentDiceCost), row.origin, "too few re-roll prices")
        catalogue = {(row.grade, row.star) for row in rows}
        for origin, grade, star in needed:
            report.expect((grade, star) in catalogue, origin, f"there is no {kind} of grade {grade} and star {star}")
    for row in tables.SpecEquipmentSet:
        report.expect(row.typeIndex < len(items["Weapon"]), row.origin, f"there is no item {row.typeIndex}")
        report.expect(row.fieldId == row.fieldID, row.origin, f"fieldId must be {row.fieldID}")


def _check_rewards(tables, items, schema, report):
    targets = items | {"Currency": schema.enums["Enum_CurrencyType"], "Skill": tables.SpecSkill}
    for row in tables.SpecQuest + tables.SpecGuideQuest:
        known = row.rewardIndex < len(targets.get(row.rewardType, [0]))
        report.expect(known, row.origin, f"rewardIndex: there is no {row.rewardType} {row.rewardIndex}")
        usable = (row.rewardType, row.rewardIndex) != ("Skill", UNLISTED_SKILL)
        report.expect(usable, row.origin, "the skill screen does not list that skill")
        report.expect(row.requireProgress and row.rewardCount, row.origin, "a quest asks for something and pays")
    for row in tables.SpecQuest:
        report.expect(row.questType <= 2, row.origin, "questType is 0, 1 or 2")


def _check_guide(tables, schema, report):
    """Walks the chain: what earlier tasks asked for must already have opened what a task needs."""
    gates = {row.content: row for row in tables.SpecContentUnlock}
    reached = {"Stage": 0, "Awaken": 0, "Level": 1}
    for row in tables.SpecGuideQuest:
        for prefix, content in GUIDE_NEEDS.items():
            gate = gates.get(content)
            is_open = gate and reached[gate.trigger] >= gate.condition
            report.expect(is_open or not row.type.startswith(prefix), row.origin, f"{content} may still be locked here")
        if row.type == "Guide_StageClear":
            report.expect(row.requireProgress <= len(tables.SpecStage), row.origin, "there are not so many stages")
            reached["Stage"] = row.requireProgress
        elif row.type == "Guide_PromotionGrowth_Promotion":
            known = row.requireProgress < len(tables.SpecPromotion)
            ready = known and reached["Stage"] >= tables.SpecPromotion[row.requireProgress - 1].requireStageLevel
            report.expect(ready, row.origin, "that rank may still be out of reach here")
            reached["Awaken"] = row.requireProgress
    unused = schema.enums["Enum_GuideType"].keys() - {row.type for row in tables.SpecGuideQuest}
    report.expect(not unused, tables.SpecGuideQuest[-1].origin, f"the chain never teaches {', '.join(sorted(unused))}")


def _check_guide_prices(tables, currencies, report):
    """Walks the chain with a purse that holds only the chain's own rewards. Gold and enchant stones are left out: every
    kill pays them, and what an item's level costs depends on the luck of the summon."""
    purse, done = Counter(), Counter()
    for row in tables.SpecGuideQuest:
        currency, price = _guide_price(tables, row, done)
        report.expect(purse[currency] >= price, row.origin, f"earlier rewards leave less than {price} {currency}")
        purse[currency] -= price
        paid = currencies.get(row.rewardIndex) if row.rewardType == "Currency" else row.rewardType
        purse[paid] += row.rewardCount
        done[row.type] = row.requireProgress


def _guide_price(tables, row, done):
    """What a task costs on top of the tasks before it, as (currency, amount)."""
    kind, _, what = row.type.removeprefix("Guide_").partition("_")
    more = max(0, row.requireProgress - done[row.type])
    if kind == "Gacha":
        offer = next(offer for offer in tables.SpecGachaType if offer.gachaType == f"{what}Gacha")
        big, rest = divmod(more, offer.bigGachaAmount)
        return "Gem", big * offer.bigGachaPrice + -(-rest // offer.smallGachaAmount) * offer.smallGachaPrice
    if kind == "Dungeon":
        return GUIDE_KEYS[what], row.requireProgress
    if kind == "LevelGrowth":
        return "LevelUpStat", more * tables.SpecLevelUpStatGrowth[0].costPerLevel
    if kind == "RuneGrowth":
        return "Rune", row.requireProgress
    if what in ("LevelUpAll", "Promotion") and kind == "PromotionGrowth":
        rank = done["Guide_PromotionGrowth_Promotion"] if what == "LevelUpAll" else row.requireProgress - 1
        cap = tables.SpecPromotion[min(rank, len(tables.SpecPromotion) - 1)].upgradeMaxLevel
        levels = sum(range(done["upgrades"] + 1, cap + 1))
        done["upgrades"] = cap
        return "PromotionStone", levels * sum(each.requrieAmountPerLevel for each in tables.SpecPromotionUpgrade)
    return None, 0
