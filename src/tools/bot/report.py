"""The balance report: the figures of many runs per strategy, as JSON and as Markdown with SVG charts.

The charts are plain SVG written here (bars and nothing else), so the report needs no plotting library
and reads in any browser or Markdown viewer that shows images.
"""
import json
import os
from xml.sax.saxutils import escape

CAUSES = ("car", "hunger", "missed night", "other")


def mean(values):
    return sum(values) / len(values) if values else 0.0


def figures(results, characters, endings):
    """Per strategy: how often each ending came, days, deaths by cause, liking, quests, stages, food, talks."""
    out = {}
    for r in results:
        out.setdefault(r["strategy"], []).append(r)
    table = {}
    for name, runs in sorted(out.items()):
        n = len(runs)
        ending_counts = {}
        for r in runs:
            key = r.get("ending") or "none"
            ending_counts[key] = ending_counts.get(key, 0) + 1
        deaths = {c: sum(1 for r in runs if r.get("deathCause") == c) for c in CAUSES}
        food = {}
        for r in runs:
            for item, k in (r.get("foodEaten") or {}).items():
                food[item] = food.get(item, 0) + k
        quests = {}
        for r in runs:
            for q in r.get("questsCompleted") or []:
                quests[q] = quests.get(q, 0) + 1
        stages = {}
        for r in runs:
            stages[str(r.get("upgradeStage", 0))] = stages.get(str(r.get("upgradeStage", 0)), 0) + 1
        table[name] = {
            "runs": n,
            "endings": ending_counts,
            "endingShare": {k: v / n for k, v in ending_counts.items()},
            "survived": sum(1 for r in runs if r.get("endingKind") in ("survival", "character")
                            and r.get("deathCause") is None),
            "daysSurvived": {"mean": mean([r.get("daysSurvived", 0) for r in runs]),
                             "min": min(r.get("daysSurvived", 0) for r in runs),
                             "max": max(r.get("daysSurvived", 0) for r in runs)},
            "deaths": deaths,
            "likeLevels": {c: {"mean": mean([(r.get("likeLevels") or {}).get(c, 0) for r in runs]),
                               "max": max((r.get("likeLevels") or {}).get(c, 0) for r in runs)}
                           for c in characters},
            "questsCompleted": {"mean": mean([len(r.get("questsCompleted") or []) for r in runs]), "byQuest": quests},
            "upgradeStages": stages,
            "foodEaten": {"mean": mean([sum((r.get("foodEaten") or {}).values()) for r in runs]), "byItem": food},
            "stolen": mean([r.get("stolen", 0) for r in runs]),
            "carHits": mean([r.get("carHits", 0) for r in runs]),
            "talkSeconds": mean([r.get("talkSeconds", 0.0) for r in runs]),
            "stuckRuns": sum(1 for r in runs if r.get("stuck")),
            "crashes": sum(1 for r in runs if r.get("exitCode") not in (0, None)),
            "wallSeconds": mean([r.get("wallSeconds", 0.0) for r in runs]),
        }
    return table


def bar_chart(title, rows, unit="", width=640):
    """A horizontal bar chart as SVG text: rows are (label, value)."""
    bar_h, gap, left, top = 18, 6, 190, 30
    height = top + len(rows) * (bar_h + gap) + 10
    top_value = max([v for _, v in rows] + [1e-9])
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" '
             'font-size="12">' % (width, height),
             '<rect width="100%" height="100%" fill="#ffffff"/>',
             '<text x="8" y="18" font-size="14" font-weight="bold">%s</text>' % escape(title)]
    span = width - left - 70
    for i, (label, value) in enumerate(rows):
        y = top + i * (bar_h + gap)
        w = 0 if top_value <= 0 else span * value / top_value
        parts.append('<text x="%d" y="%d" text-anchor="end">%s</text>' % (left - 6, y + 13, escape(str(label))))
        parts.append('<rect x="%d" y="%d" width="%.1f" height="%d" fill="#4a7fb5"/>' % (left, y, w, bar_h))
        parts.append('<text x="%.1f" y="%d">%s%s</text>' % (left + w + 4, y + 13, fmt(value), escape(unit)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def fmt(value):
    return ("%d" % value) if float(value).is_integer() else ("%.2f" % value)


def write(folder, results, characters, endings, meta):
    os.makedirs(folder, exist_ok=True)
    table = figures(results, characters, endings)
    with open(os.path.join(folder, "balance.json"), "w", encoding="utf-8") as f:
        json.dump({"meta": meta, "strategies": table, "runs": results}, f, indent=1, ensure_ascii=False)

    charts = {}

    def chart(name, title, rows, unit=""):
        path = name + ".svg"
        with open(os.path.join(folder, path), "w", encoding="utf-8") as f:
            f.write(bar_chart(title, rows, unit))
        charts[name] = path
        return "![%s](%s)\n" % (title, path)

    names = list(table)
    md = ["# Balance report", "",
          "%d runs: %s; %s day(s) per run; the game at %s." %
          (len(results), ", ".join("%s x%d" % (k, v["runs"]) for k, v in table.items()), meta.get("days"),
           meta.get("exe")), ""]
    md.append("## Endings per strategy\n")
    all_endings = sorted({e for v in table.values() for e in v["endings"]})
    md.append("| strategy | runs | " + " | ".join(all_endings) + " |")
    md.append("|---|---|" + "---|" * len(all_endings))
    for k, v in table.items():
        md.append("| %s | %d | " % (k, v["runs"]) +
                  " | ".join("%d (%.0f %%)" % (v["endings"].get(e, 0), 100 * v["endingShare"].get(e, 0))
                             for e in all_endings) + " |")
    md.append("")
    md.append(chart("survival_share", "Runs that lived to the end, per strategy",
                    [(k, 100.0 * v["survived"] / v["runs"]) for k, v in table.items()], " %"))
    md.append(chart("days_survived", "Days survived (mean)", [(k, v["daysSurvived"]["mean"]) for k, v in table.items()]))

    md.append("## Deaths by cause\n")
    md.append("| strategy | " + " | ".join(CAUSES) + " | car hits per run |")
    md.append("|---|" + "---|" * (len(CAUSES) + 1))
    for k, v in table.items():
        md.append("| %s | " % k + " | ".join(str(v["deaths"][c]) for c in CAUSES) + " | %.1f |" % v["carHits"])
    md.append("")
    md.append(chart("deaths", "Deaths of all strategies by cause",
                    [(c, sum(v["deaths"][c] for v in table.values())) for c in CAUSES]))

    md.append("## Liking reached per character (mean / best)\n")
    md.append("| strategy | " + " | ".join(characters) + " |")
    md.append("|---|" + "---|" * len(characters))
    for k, v in table.items():
        md.append("| %s | " % k + " | ".join("%.1f / %d" % (v["likeLevels"][c]["mean"], v["likeLevels"][c]["max"])
                                             for c in characters) + " |")
    md.append("")
    focus = [(c, table["focus_" + c]["likeLevels"][c]["mean"]) for c in characters if "focus_" + c in table]
    if focus:
        md.append(chart("focus_liking", "Liking of the focused character (mean level)", focus))
        reach = []
        for c in characters:
            name = "focus_" + c
            if name not in table:
                continue
            mine = [e for e, row in endings.items() if row.get("npcId") == c]
            got = sum(table[name]["endings"].get(e, 0) for e in mine)
            reach.append((c, 100.0 * got / table[name]["runs"]))
        md.append(chart("focus_ending", "Runs focused on a character that reached its ending", reach, " %"))

    md.append("## Quests, stages, food and talks\n")
    md.append("| strategy | quests (mean) | stages reached | food eaten (mean) | steals (mean) | "
              "talk time (s, mean) | stuck runs | crashes | wall s per run |")
    md.append("|---|---|---|---|---|---|---|---|---|")
    for k, v in table.items():
        stages = ", ".join("%s: %d" % (s, n) for s, n in sorted(v["upgradeStages"].items()))
        md.append("| %s | %.2f | %s | %.1f | %.1f | %.1f | %d | %d | %.0f |" %
                  (k, v["questsCompleted"]["mean"], stages, v["foodEaten"]["mean"], v["stolen"], v["talkSeconds"],
                   v["stuckRuns"], v["crashes"], v["wallSeconds"]))
    md.append("")
    md.append(chart("food", "Food eaten per run (mean)", [(k, v["foodEaten"]["mean"]) for k, v in table.items()]))
    md.append(chart("talks", "Time in talks per run (s, mean)", [(k, v["talkSeconds"]) for k, v in table.items()], " s"))
    quests = {}
    for v in table.values():
        for q, n in v["questsCompleted"]["byQuest"].items():
            quests[q] = quests.get(q, 0) + n
    if quests:
        md.append(chart("quests", "Quests completed, all strategies", sorted(quests.items(), key=lambda kv: kv[0])))
    del names
    with open(os.path.join(folder, "balance.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md) + "\n")
    return table
