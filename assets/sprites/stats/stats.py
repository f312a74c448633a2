"""An icon for each stat, named as in Enum_StatType."""

from emblems import *

RAGE = flame(BLOOD, EMBER)
HASTE = solid('M14 20H42L76 64L42 108H14L48 64Z', TEAL) + solid('M56 20H84L118 64L84 108H56L90 64Z', TEAL)
ARROW = placed(cord('M64 30V118', WOOD, 6) + solid('M64 0L84 36H44Z', STEEL, depth=4) +
               solid('M64 96L80 108V130L64 118L48 130V108Z', BLOOD, depth=3), turn=45)

STATS = {
    'Damage': sword(),
    'Health': heart(),
    'AttackSpeed': badged(sword(), HASTE),
    'MoveSpeed': boot(),
    'CriticalChance': bolt(),
    'CriticalDamage': burst(GOLD),
    'SuperCriticalChance': bolt('#ff6ad5'),
    'SuperCriticalDamage': burst('#ff4fa8'),
    'SkillDamage': flame(SKY, '#c9f1ff'),
    'BossDamage': badged(skull(), sword()),
    'MeleeDamageReduce': shield('#3f6fd8', placed(sword(), scale=0.5)),
    'RangeDamageReduce': shield('#3c9a35', placed(ARROW, scale=0.5)),
    'Evasion': HASTE,
    'HealthSteal': drop(BLOOD),
    'CoolDownReduce': hourglass(),
    'CriticalReduce': shield(BLOOD, placed(bolt(), scale=0.55)),
    'DebuffReduce': shield(VIOLET, placed(drop(LEAF), scale=0.48)),
    'DamageMultiply': badged(sword(), arrow_up()),
    'HealthMultiply': badged(heart(), arrow_up()),
    'MoreGold': badged(coin(), arrow_up()),
    'MoreExp': badged(solid(star_path(5, 58, 30, y=68), SKY), arrow_up()),
    'MoreEnchantStone': badged(crystal(TEAL), arrow_up()),
    'MoreItem': badged(chest(), arrow_up()),
    'RaxenDamage': badged(RAGE, sword()),
    'RaxenAttackSpeed': badged(RAGE, HASTE),
    'RaxenCriticalChance': badged(RAGE, bolt()),
    'RaxenCriticalDamage': badged(RAGE, burst(GOLD)),
    'RaxenDuration': badged(RAGE, hourglass()),
    'DetectRange': target(),
    'AttackRange': ARROW,
}


def pictures():
    for name, body in STATS.items():
        yield name, icon(body, scale=0.875)
