#!/usr/bin/env python3
"""The worked study of docs/python.md: the cooling COP of the three plants against the high
pressure at a gas cooler outlet of 35 degC, each plant's best pressure marked beside the
optimal-pressure correlation's.

    PYTHONPATH=build/python /usr/bin/python3 examples/plants_pressure_study.py [PNG]

Writes the plot (docs/python_study.png unless named) and prints the optima."""
import sys

import matplotlib

matplotlib.use("Agg")  # a file, no window
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import frostline  # noqa: E402

TGO = 35.0  # degC, gas cooler outlet
TE = -5.0  # degC, evaporation
PRESSURES = np.arange(75.0, 130.0 + 1e-9, 0.1)  # bar
# variant: legend, where its optimum's label goes (points from the star)
PLANTS = {"one-stage": ("one stage", (8, 8)), "gas-bypass": ("flash-gas bypass", (8, -18)),
          "ejector": ("ejector", (8, 8))}


def main(png):
    fig, ax = plt.subplots(figsize=(8, 5), dpi=120)
    print(f"te = {TE:g} degC, tgo = {TGO:g} degC")
    print(f"{'plant':<12} {'best pg':>9} {'COPc':>7} {'rule pg':>9} {'COPc':>7}")
    for variant, (title, label_at) in PLANTS.items():
        study = frostline.sweep(variant, pg=PRESSURES, tgo=TGO, te=TE)
        valid = study["reason"] == ""
        line, = ax.plot(study["pg"][valid], study["COPc"][valid], label=title)
        best = frostline.optimal_pressure(variant, tgo=TGO, te=TE, pg_from=PRESSURES[0],
                                          pg_to=PRESSURES[-1], pg_step=0.5)
        pg, copc = best["pg"][0], best["COPc"][0]
        ax.plot(pg, copc, "*", ms=12, color=line.get_color())
        ax.annotate(f"{pg:.2f} bar", (pg, copc), textcoords="offset points", xytext=label_at,
                    color=line.get_color())
        rule_pg, rule_copc = best["pg_correlation"][0], best["COPc_correlation"][0]
        ax.plot(rule_pg, rule_copc, "x", ms=8, color=line.get_color())
        print(f"{variant:<12} {pg:>9.2f} {copc:>7.4f} {rule_pg:>9.2f} {rule_copc:>7.4f}")
    ax.plot([], [], "k*", ls="", label="highest COPc")
    ax.plot([], [], "kx", ls="", label="optimal-pressure correlation")
    ax.set_xlabel("high pressure pg [bar]")
    ax.set_ylabel("COPc")
    ax.set_title(f"Transcritical CO2 plants, gas cooler outlet {TGO:g} °C, "
                 f"evaporation {TE:g} °C")
    ax.grid(alpha=0.3)
    ax.margins(y=0.08)
    ax.legend(loc="lower right")
    fig.tight_layout()
    fig.savefig(png)
    print(f"plot: {png}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "docs/python_study.png")
