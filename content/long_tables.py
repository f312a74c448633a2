"""The tables that are too long to write by hand, made from the curves of curves.txt.

This file says how a table hangs on its curves; the numbers to tune are in curves.txt.
"""

import math

GRADES = ("D", "C", "B", "A", "S", "SR", "SSR")
STARS = 4
STAGES = 250

# Each stage has a weaker and a stronger monster level. The table runs on past the last stage for the dungeons.
LEVELS_PER_STAGE = 2
LAST_PEGGED_STAGE = 300
BOSS_HEALTH, BOSS_DAMAGE = 50, 10  # the factors by which the battle makes a boss of a monster

# Monster types by area: the six that roam it, in the order they appear, its bosses, and the lord of every fifth stage.
# The bosses take turns on the stages without a lord. A newcomer fights the first area's bosses again and again, so
# the wolf and the bruiser, grown to a boss's size, take turns there with the Mushroom King.
AREAS = (
    ((1, 0, 2, 3, 4, 5), (30, 4, 5), 37),
    ((6, 7, 8, 9, 10, 11), (31,), 38),
    ((12, 13, 14, 15, 16, 17), (32,), 39),
    ((18, 22, 19, 21, 20, 23), (33,), 40),
    ((24, 26, 25, 27, 29, 28), (34,), 41),
)
# By the stage within an area: how many monster levels its lord stands above an ordinary boss.
LORD_LEVELS = {4: 1, 9: 2}
CAVE_DWELLERS = ((35, 2, 22), (35, 12, 18), (35, 24, 28))

# Of each kind: its main curve and the stats that owning an item gives, the second from grade B and the third from S.
KINDS = {
    "Weapon": ("weapon_bonus", ("Damage", "CriticalDamage", "RaxenCriticalDamage")),
    "Ring": ("ring_bonus", ("Health", "MoreExp", "MoreEnchantStone")),
    "Amulet": ("amulet_bonus", ("Health", "MoreGold", "SkillDamage")),
    "Gauntlet": ("gauntlet_bonus", ("Damage", "BossDamage", "MoreItem")),
}
OWN_STAT_GRADES = ("D", "B", "S")
OPTION_SLOTS = (1, 1, 2, 2, 3, 3, 4)  # by grade

# What a level and a forge add, as shares of an item's own values.
MAIN_PER_LEVEL, MAIN_PER_FORGE, OWN_PER_FORGE, COST_PER_LEVEL = 0.02, 0.05, 0.1, 0.2
# The item panel shows whole percentages, and every step that is paid for should move them.
LEAST_MAIN_STEP = 0.01


def tidy(value, digits=3):
    """Rounded to a few significant digits, as a designer would write it."""
    return round(value, digits - 1 - math.floor(math.log10(value))) if value else 0


def whole(value, digits=3):
    return max(1, round(tidy(value, digits)))


def monster_level(stage):
    return round(stage * LEVELS_PER_STAGE)


def monsters(curves):
    for level in range(monster_level(LAST_PEGGED_STAGE) + 1):
        stage = level / LEVELS_PER_STAGE
        yield dict(level=level, HP=whole(curves.monster_health(stage)), damage=tidy(curves.monster_damage(stage)))


def stages(curves, gates):
    for stage in range(STAGES):
        roamers, bosses, lord = AREAS[stage // 10 % len(AREAS)]
        step, level = stage % 10, monster_level(stage)
        turn = step - sum(lord_step < step for lord_step in LORD_LEVELS)
        # New monsters join as the area goes on, and no more than four kinds roam a stage.
        arrived = min(len(roamers), 2 + (step + 1) // 2)
        row = dict(
            stageIndex=stage,
            monsterLevels=[level, level + 1],
            monsterTypes=roamers[max(0, arrived - 4) : arrived],
            miniBossLevel=level + 1,
            bossLevel=level + LORD_LEVELS.get(step, 0),
            bossType=lord if step in LORD_LEVELS else bosses[turn % len(bosses)],
            exp=whole(curves.stage_exp(stage)),
            gold=whole(curves.stage_gold(stage)),
            diceProb=tidy(curves.dice_chance(stage)),
        )
        # One kill in ten drops stones; the chance takes up what rounding the amount loses.
        stones = curves.enchant_stones(stage)
        row.update(enchantStone=int(stones), enchantStoneProb=tidy(0.1 * stones / int(stones)))
        for kind in ("weapon", "ring", "gauntlet", "neckless"):
            locked = kind == "neckless" and stage < gates["EquipmentAmulet"]
            row[f"{kind}Index"] = int(curves.item_drop_index(stage))
            row[f"{kind}Prob"] = 0 if locked else tidy(curves.item_drop_chance(stage))
        yield row


def whole_growth(column, value, cost):
    """Rounding must not swallow a level's gain, so each row adds at least 1."""
    last = 0
    for level in value.steps():
        last = max(last + 1, whole(value(level), 4))
        yield {"level": level, "cost": whole(cost(level)), column: last}


def fraction_growth(column, value, cost):
    """A new hero is at level 1 with nothing, so nobody reads row 0."""
    for level in value.steps():
        yield {"level": level, "cost": whole(cost(level)), column: max(0, round(value(level), 6))}


def equipment(curves):
    count = len(GRADES) * STARS
    for position, (kind, (main_curve, own_stats)) in enumerate(KINDS.items()):
        for index in range(count):
            grade, star = divmod(index, STARS)
            main, cost = tidy(getattr(curves, main_curve)(index), 2), curves.item_level_cost(index)
            row = dict(
                typeIndex=index,
                equipmentType=kind,
                grade=GRADES[grade],
                star=star,
                nameKey=f"Equipment_{position * count + index:03}",
                levelUpCost=whole(cost, 2),
                levelUpCostIncrease=whole(cost * COST_PER_LEVEL, 2),
                forgeUpCostPerLevel=whole(curves.item_forge_cost(index), 2),
                mainStatValue=main,
                mainStatValuePerLevel=max(main * MAIN_PER_LEVEL, LEAST_MAIN_STEP),
                mainStatValuePerForgedLevel=max(main * MAIN_PER_FORGE, LEAST_MAIN_STEP),
                optionCount=OPTION_SLOTS[grade],
            )
            for n, (stat, first_grade) in enumerate(zip(own_stats, OWN_STAT_GRADES), 1):
                if grade >= GRADES.index(first_grade):
                    value = round((curves.owned_bonus if n == 1 else curves.side_bonus)(index), 2)
                    row[f"ownStat{n}Type"], row[f"ownStat{n}Value"] = stat, value
                    row[f"ownStat{n}ValueForgedLevelUp"] = value * OWN_PER_FORGE
            yield row


def goblins(curves):
    """A row holds the next goblin's health and the pay for the goblins before it. A run ends about ten stages above
    the hero's own, since a goblin has a fraction of a boss's health."""
    for stage in map(curves.goblin_stage, curves.goblin_stage.steps()):
        health = whole(curves.monster_health(stage) * 8)
        gold = whole(curves.stage_gold(max(0, stage - 10)) * curves.goblin_gold(stage))
        gems = round(curves.goblin_gems(stage))
        normal = dict(monsterLevel=monster_level(stage), monsterHp=health, gold=gold, gem=gems)
        yield normal | dict(epicMonsterHp=health * 3, epicGold=gold * 3, epicGem=gems * 3)


def cave_floors(curves):
    for floor in curves.cave_stage.steps():
        stage = curves.cave_stage(floor)
        yield dict(
            monterTypes=CAVE_DWELLERS[floor % len(CAVE_DWELLERS)],
            easyMonsterLevel=monster_level(stage),
            normalMonsterLevel=monster_level(stage + 1),
            hardMonsterLevel=monster_level(stage + 2),
            enchantStoneAmount=whole(curves.cave_enchant(stage), 2),
            promoStoneAmount=whole(curves.cave_forge_stones(stage), 2),
        )


def dragon_bars(curves):
    for stage in map(curves.dragon_stage, curves.dragon_stage.steps()):
        yield dict(
            health=whole(curves.monster_health(stage) * BOSS_HEALTH / 2),
            damage=tidy(curves.monster_damage(stage) * BOSS_DAMAGE / 2),
            promoStoneAmount=round(curves.dragon_stones(stage) / 5) * 5,
        )


def tower_floors(curves):
    for stage in map(curves.tower_stage, curves.tower_stage.steps()):
        runes = curves.tower_runes(stage)
        yield dict(bossLevel=monster_level(stage), runeMinAmount=round(runes * 0.8), runeMaxAmount=round(runes * 1.2))


def tables(curves, written):
    """The long tables by name. `written` holds the hand-written ones."""
    gates = {row.content: row.condition for row in written.SpecContentUnlock}
    chance, damage = "criticalChancePercentage", "criticalDamagePercentage"

    def priced(name):
        return getattr(curves, name), getattr(curves, f"{name}_cost")

    return {
        "SpecMonster": monsters(curves),
        "SpecStage": stages(curves, gates),
        "SpecAttackGrowth": whole_growth("attack", *priced("attack")),
        "SpecHealthGrowth": whole_growth("health", *priced("health")),
        "SpecCriticalProbGrowth": fraction_growth(chance, *priced("critical_chance")),
        "SpecCriticalDamGrowth": fraction_growth(damage, *priced("critical_damage")),
        "SpecSuperCriticalProbGrowth": fraction_growth(chance, *priced("super_critical_chance")),
        "SpecSuperCriticalDamGrowth": fraction_growth(damage, *priced("super_critical_damage")),
        "SpecDrainLife": fraction_growth("drainLifePercentage", *priced("health_steal")),
        "SpecEXP": (dict(level=n, exp=whole(curves.level_exp(n))) for n in curves.level_exp.steps()),
        "SpecPlayerRuneCost": (dict(level=n, cost=round(curves.rune_chance(n))) for n in curves.rune_chance.steps()),
        "SpecEquipment": equipment(curves),
        "SpecGoblinDungeon": goblins(curves),
        "SpecEquipmentDungeon": cave_floors(curves),
        "SpecDragonDungeon": dragon_bars(curves),
        "SpecTowerDungeon": tower_floors(curves),
    }
