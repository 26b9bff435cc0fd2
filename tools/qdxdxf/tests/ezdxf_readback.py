"""Reads the converter's drawing back with ezdxf, a DXF library of its own
making: the file must pass ezdxf's audit without errors, declare its code
page so that the Japanese layer names and texts come out as written, and
hold the plot's lines and texts where the plot put them.

usage: ezdxf_readback.py QDXDXF
"""
import os
import subprocess
import sys
import tempfile

import ezdxf

HEADER = ["重力式係船岸断面図", "SC100,0,0", "EM0,0,420,297", "SZ420,297", "LT1,1,1,1,DOT10-10",
          "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"]
LAYERS = [f"LY7,0,25,{n},ブロック形状{chr(ord('A') + n - 1)}" for n in range(1, 21)]
RECORDS = ["DL0,3,-1,-1,-1,20,20,80,20", "DL0,3,-1,-1,-1,80,20,80,50", "DL0,3,-1,-1,-1,80,50,20,50",
           "DL0,3,-1,-1,-1,20,50,20,20", "VJ0,3,-1,-1,-1,49,34,2,2,0,0,C",
           "DL0,4,-1,2,-1,0.5,1.25,-3,7.000001", "VJ0,4,-1,-1,-1,10,12,3,3,90,0,上部工 ケーソン"]


def main():
    converter = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        plot = "\r\n".join(HEADER + LAYERS + RECORDS) + "\r\n"
        with open(os.path.join(folder, "寸法図.PLT"), "wb") as f:
            f.write(plot.encode("cp932"))
        target = os.path.join(folder, "試験表-断面図.DXF")
        job = f"0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n{target}"
        with open(os.path.join(folder, "DXF_CONV.TMP"), "wb") as f:
            f.write(job.encode("cp932"))
        done = subprocess.run([converter], cwd=folder, capture_output=True, timeout=60)
        assert done.returncode == 0, done.stderr.decode("utf-8", "replace")

        doc = ezdxf.readfile(target)
        assert doc.dxfversion == "AC1015", doc.dxfversion
        assert doc.encoding == "cp932", doc.encoding
        audit = doc.audit()
        assert not audit.errors, [e.message for e in audit.errors]

        names = {layer.dxf.name for layer in doc.layers}
        for n in range(20):
            assert f"ブロック形状{chr(ord('A') + n)}" in names, names
        hidden = doc.linetypes.get("HIDDEN")
        # ezdxf's compiled form: dash 2 mm, gap 2 mm (the plot's 20-20 tenths).
        assert tuple(hidden.pattern_tags.compile()) == (2.0, 2.0), hidden.pattern_tags.compile()
        style = doc.styles.get("Standard")
        assert style.get_extended_font_data()[0] == "ＭＳ ゴシック", style.get_extended_font_data()

        msp = doc.modelspace()
        lines = msp.query("LINE")
        texts = msp.query("TEXT")
        assert len(lines) == 5 and len(texts) == 2 and len(msp) == 7, [e.dxftype() for e in msp]
        corner = lines[1]
        assert corner.dxf.layer == "ブロック形状C"
        assert tuple(corner.dxf.start)[:2] == (80, 20) and tuple(corner.dxf.end)[:2] == (80, 50)
        dashed = lines[4]
        assert dashed.dxf.layer == "ブロック形状D" and dashed.dxf.linetype == "HIDDEN"
        assert tuple(dashed.dxf.end)[:2] == (-3, 7.000001)
        label, japanese = texts
        assert label.dxf.text == "C" and tuple(label.dxf.insert)[:2] == (49, 34) and label.dxf.height == 2
        assert japanese.dxf.text == "上部工 ケーソン", japanese.dxf.text
        assert japanese.dxf.rotation == 90 and japanese.dxf.style == "Standard"


if __name__ == "__main__":
    main()
